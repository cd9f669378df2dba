/*
 * Drives the hero's equipment from several sides (inventory calls, a stored equip state, a drop in
 * the scene and the spear bonus) and checks which parts of the built model are switched on. The
 * tests boil the model down to a short string with one letter per slot, in the order of
 * kHeroEquipmentParts, so a whole look is compared at once. Looks are read straight after a change
 * where the change has to show without a further frame. The spear case runs twice, from a plain
 * and from an equipped sword.
 */
#include "HeroFixture.h"
#include "art/ModelView.h"
#include "hazards/CollectablleEquip.h"
#include "platform/render/MeshRenderer.h"
#include "player/HeroEquipmentParts.h"
#include "progression/InventoryData.h"

#include <string>

namespace vm {

class HeroAppearanceTest : public HeroFixture {
  protected:
    GameObject& ModelRoot() { return *hero->model->GetComponent<ModelView>()->built; }
    // A part's own switch: the whole model also hides for a moment at a respawn, which is
    // not the equipment's business.
    bool Shows(const char* path) {
        // A wrong path is recorded as a failure and then counts as hidden, so Look() can go on to
        // the other slots instead of following a null pointer.
        GameObject* part = ModelRoot().Find(path);
        EXPECT_NE(part, nullptr) << path;
        return part && part->activeSelf();
    }
    // "E" where the slot's equipped part shows, "P" where its plain one does, "-" for
    // neither, "!" for both: boots, armor, sword.
    std::string Look() {
        std::string look;
        for (const EquipmentPartPaths& slot : kHeroEquipmentParts) {
            const bool equipped = Shows(slot.equipped), plain = Shows(slot.plain);
            // The case of both parts showing is tested first; after 'E' it could not be reached,
            // and a doubled part would pass for a properly equipped one.
            look += equipped && plain ? '!' : equipped ? 'E' : plain ? 'P' : '-';
        }
        return look;
    }
    InventoryData& Inventory() { return *center->inventoryData; }
};

TEST_F(HeroAppearanceTest, TheBuiltHeroIsBoundToEveryPartAndEachPartIsDrawn) {
    const HeroModelManager& models = *hero->heroModelManager;
    for (const EquipmentPartPaths& slot : kHeroEquipmentParts) {
        for (const char* path : {slot.equipped, slot.plain}) {
            SCOPED_TRACE(path);
            GameObject* part = ModelRoot().Find(path);
            ASSERT_NE(part, nullptr);
            // One part of each pair is switched off on a fresh hero, so the search passes true to
            // count renderers under inactive objects as well.
            EXPECT_GE(part->GetComponentsInChildren<MeshRenderer>(true).size(), 3u);
        }
        // Comparing with the object found by path proves that the maps point into this hero's own
        // model, which a mere null check would not.
        EXPECT_EQ(models.inventoryPlayerEquip.at(slot.type).Get(), ModelRoot().Find(slot.equipped));
        EXPECT_EQ(models.inventoryPlayerUnequip.at(slot.type).Get(), ModelRoot().Find(slot.plain));
    }
    EXPECT_EQ(ModelRoot().Find("Rig/WeaponArm/Hand/Sword"), nullptr) << "the old single sword";
}

TEST_F(HeroAppearanceTest, AFreshHeroIsPlainAndOnlyTheSwordChangesWhenOnlyItIsEquipped) {
    EXPECT_EQ(Look(), "PPP");
    Inventory().EquipItem(ItemInventoryType::Sword);
    EXPECT_EQ(Look(), "PPE");

    // A hero that starts with only the sword equipped looks the same from its first frame.
    Inventory().GetItem(ItemInventoryType::Sword).UnEquip();
    // The item itself was changed here, not the inventory, so the model is refreshed by hand
    // before the plain baseline is checked.
    hero->heroModelManager->UpdateHero();
    ASSERT_EQ(Look(), "PPP");
    Inventory().GetItem(ItemInventoryType::Sword).equipState->SetValue(true);  // as loaded
    // The equip state is set before Init() runs, so Init() has to arrive at the right look from
    // what is already stored.
    hero->heroModelManager->Init();
    EXPECT_EQ(Look(), "PPE");
}

TEST_F(HeroAppearanceTest, PickingUpAnEquipmentDropChangesTheModelInTheFrameItIsTaken) {
    GameObject* drop = engine.scene().CreateObject("EquipDrop");
    drop->SetPosition(HeroPosition() + Vec3(0.5f, 1.0f, 0.0f));
    drop->AddComponent<CollectablleEquip>().Init(ItemInventoryType::Armor);
    // The old look is asserted before each step, and the loop ends as soon as the drop is gone.
    // The check after it therefore sees the very frame of the pickup. The bound of 120 frames is
    // two seconds.
    for (int frame = 0; frame < 120 && drop->activeSelf(); ++frame) {
        ASSERT_EQ(Look(), "PPP");
        Frames(1);
    }
    ASSERT_FALSE(drop->activeSelf()) << "the drop was never taken";
    EXPECT_EQ(Look(), "PEP");
}

// The parameter tells whether the sword was equipped before the spear was taken.
class HeroSpearLookTest : public HeroAppearanceTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HeroSpearLookTest, HoldingTheSpearHidesBothSwordsAndTheRightOneReturnsAfterTheThrow) {
    const bool swordEquipped = GetParam();
    if (swordEquipped) Inventory().EquipItem(ItemInventoryType::Sword);
    const std::string before = swordEquipped ? "PPE" : "PPP";
    ASSERT_EQ(Look(), before);

    bonuses->TakeBonus(BonusType::Spear);
    EXPECT_EQ(Look(), "PP-");
    Inventory().EquipItem(ItemInventoryType::Boots);  // picked up with the spear in the hand
    // Equipping refreshes the parts while the spear is held. A refresh that looked at the
    // inventory alone would bring a sword back here.
    EXPECT_EQ(Look(), "EP-") << "the new boots show, and no sword beside the spear";

    DummyEnemy& enemy = AddEnemy(HeroPosition() + Vec3(4, 0, 0));
    hero->TrowSpear(&enemy);
    EXPECT_EQ(Look(), "EP-") << "the spear is still in the hand while the throw winds up";
    Seconds(2.0);
    ASSERT_EQ(enemy.hits.size(), 1u);
    // The std::string is needed: adding a char to a bare literal would move the pointer instead of
    // appending.
    EXPECT_EQ(Look(), std::string("EP") + (swordEquipped ? 'E' : 'P'));
}

INSTANTIATE_TEST_SUITE_P(SwordStates, HeroSpearLookTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Equipped" : "Plain"; });

}  // namespace vm
