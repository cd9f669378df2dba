/*
 * Runs the hero's timed bonuses and the skill buttons on the shared hero fixture. The bonus tests
 * take bonuses through the manager, let seconds pass, and check that the hero's attack and speed
 * return to what they were. The skill tests build one button with its cover and timer, then follow
 * it through cooldown, level locks, the lesson, a dead hero and the panel that holds it.
 */
#include "HeroFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/SkillLesson.h"
#include "progression/SkillPanel.h"
#include "progression/SkillUIItem.h"

namespace vm {

class BonusTest : public HeroFixture {
  protected:
    // The 1.3 factor applies to the base move stat alone; the value of the boots is added
    // afterwards.
    float FlashSpeed() {
        return center->statsConfig->GetCurrentValueStat(StatType::SpeedMove) * 1.3f +
               center->inventoryData->GetCurrentValueEquipItem(ItemInventoryType::Boots);
    }
};

TEST_F(BonusTest, TheGoldPickupOfAFreshInstallPaysFiftyAndABit) {
    EXPECT_NEAR(bonuses->CalculateGoldBonus(), 50.57143f, 1e-4f);
    const float gold = wallet()[ResourceType::Gold];
    bonuses->TakeBonus(BonusType::Gold);
    EXPECT_NEAR(wallet()[ResourceType::Gold], gold + 50.57143f, 1e-3f);
    // Gold pays at once and leaves no running entry behind.
    EXPECT_TRUE(bonuses->activeBonuses.empty());
    EXPECT_EQ(dung->takedBonuses, 1);
    // The shown amount is cut to one decimal, not rounded: 50.57143 reads 50.5.
    EXPECT_EQ(BonusManager::GoldText(50.57143f, ResourceType::Gold),
              " <color=white>+50.5</color><sprite=\"Gold\" index=0>");
}

// With attack 2, twice is 4, so the minimum of 5 applies and gives 7. With attack 10, the first
// adds 20 to make 30, and the second adds 60 on top of that to make 90.
TEST_F(BonusTest, PowerAddsTwiceTheAttackAtLeastFiveAndStacksOnItself) {
    hero->attack = 2;
    bonuses->TakeBonus(BonusType::Power);
    EXPECT_EQ(hero->attack, 7);
    Seconds(10.1);
    EXPECT_EQ(hero->attack, 2);

    hero->attack = 10;
    bonuses->TakeBonus(BonusType::Power);
    bonuses->TakeBonus(BonusType::Power);
    EXPECT_EQ(hero->attack, 90);
    Seconds(10.1);
    // Both entries have ended, each taking back the amount it added itself, 20 and 60.
    EXPECT_EQ(hero->attack, 10);
}

// The first flash runs from 0 to 10 seconds and the second from 3 to 13. The checks at 10.1 and
// 13.1 fall just after each end.
TEST_F(BonusTest, TheNormalSpeedReturnsOnlyWhenTheLastFlashEnds) {
    const float normal = hero->NormalSpeed();
    bonuses->TakeBonus(BonusType::Flash);
    Seconds(3.0);
    bonuses->TakeBonus(BonusType::Flash);
    // A second flash does not raise the speed further, unlike a second power.
    EXPECT_FLOAT_EQ(Mover().speed, FlashSpeed());
    Seconds(7.1);  // the first entry ended
    EXPECT_EQ(bonuses->Count(BonusType::Flash), 1);
    EXPECT_FLOAT_EQ(Mover().speed, FlashSpeed());
    Seconds(3.0);
    EXPECT_EQ(bonuses->Count(BonusType::Flash), 0);
    EXPECT_FLOAT_EQ(Mover().speed, normal);
}

TEST_F(BonusTest, ResetUndoesEveryEntryAndTheSpearNeverEndsByTime) {
    hero->attack = 10;
    bonuses->TakeBonus(BonusType::Spear);
    bonuses->TakeBonus(BonusType::Power);
    bonuses->TakeBonus(BonusType::Flash);
    bonuses->TakeBonus(BonusType::Flash);
    bonuses->TakeBonus(BonusType::Midas);
    // Longer than the timed bonuses last, so the spear is the one entry left.
    Seconds(12.0);
    EXPECT_TRUE(bonuses->CheckActiveBonus(BonusType::Spear));
    EXPECT_EQ(bonuses->activeBonuses.size(), 1u);
    // Fresh timed entries, so that the reset has running effects to undo besides the spear.
    bonuses->TakeBonus(BonusType::Power);
    bonuses->TakeBonus(BonusType::Flash);
    bonuses->ResetBonuses();
    EXPECT_TRUE(bonuses->activeBonuses.empty());
    EXPECT_EQ(hero->attack, 10);
    EXPECT_FLOAT_EQ(Mover().speed, hero->NormalSpeed());
    EXPECT_FALSE(hero->heroModelManager->currentModel->spear->gameObject().activeSelf());
}

TEST_F(BonusTest, ThePanelGivesEachBonusTheFirstFreeSlotAndTheSpearGoesFirst) {
    auto& panel = engine.scene().CreateObject("Panel")->AddComponent<BonusPanel>();
    for (int i = 0; i < BonusPanel::kSlots; ++i) {
        GameObject* slot = engine.scene().CreateObject("Slot", &panel.gameObject());
        panel.bonusItems.emplace_back(&slot->AddComponent<BonusUIItem>());
        // Slots start hidden, as free ones.
        slot->SetActive(false);
    }
    bonuses->TakeBonus(BonusType::Midas);
    bonuses->TakeBonus(BonusType::Spear);
    EXPECT_EQ(panel.bonusItems[0]->bonusType, BonusType::Midas);
    EXPECT_EQ(panel.bonusItems[1]->bonusType, BonusType::Spear);
    // Only the order among the siblings changes; the slot keeps its index 1 in bonusItems.
    EXPECT_EQ(panel.bonusItems[1]->gameObject().GetSiblingIndex(), 0);
    for (int i = 0; i < 4; ++i) bonuses->TakeBonus(BonusType::Flash);  // two find no slot
    // The manager counts all four flashes, so a full panel does not limit the bonuses themselves.
    EXPECT_EQ(bonuses->Count(BonusType::Flash), 4);
    Seconds(10.5);
    for (auto& slot : panel.bonusItems) {
        if (slot->bonusType != BonusType::Spear) {
            EXPECT_FALSE(slot->isBusy);
        }
    }
}

class SkillButtonTest : public HeroFixture {
  protected:
    // The base SetUp runs first because center comes from it. The frame at the end passes with the
    // cover, the timer and the 5 second cooldown already in place.
    void SetUp() override {
        HeroFixture::SetUp();
        GameObject* o = engine.scene().CreateObject("Splash");
        item = &o->AddComponent<SkillUIItem>();
        item->blockPanel = &engine.scene().CreateObject("Cover", o)->AddComponent<Image>();
        item->timerTxt = &engine.scene().CreateObject("Timer", o)->AddComponent<Text>();
        center->skillData->GetSkill(ActiveSkillType::Splash).timeCD = 5.0f;
        Frames(1);
    }
    // Owned by its scene object; the pointer is only borrowed.
    SkillUIItem* item = nullptr;
};

TEST_F(SkillButtonTest, TheCooldownCountsDownWholeSecondsUnderACoverThatTakesTouches) {
    item->startCD();
    std::vector<std::string> shown;
    for (int i = 0; i < 330; ++i) {
        Frames(1);
        const std::string& t = item->timerTxt->text;
        // Records a text only when it differs from the last one, which turns hundreds of frames
        // into the sequence of changes.
        if (shown.empty() || shown.back() != t) shown.push_back(t);
    }
    // Starts at 4 because after the first frame less than 5 seconds remain and the fraction is
    // dropped.
    EXPECT_EQ(shown, (std::vector<std::string>{"4", "3", "2", "1", "0"}));
    EXPECT_FALSE(item->blockPanel->gameObject().activeSelf());
}

// Each skill is tested on both sides of its threshold: Splash opens at 3, Berserk at 6, Earthquake
// at 10. A true third argument opens Splash already at 2.
TEST_F(SkillButtonTest, LocksFollowTheHighestOpenedLevel) {
    using T = ActiveSkillType;
    EXPECT_FALSE(SkillUIItem::IsUnlocked(T::Splash, 2, false));
    EXPECT_TRUE(SkillUIItem::IsUnlocked(T::Splash, 2, true));
    EXPECT_TRUE(SkillUIItem::IsUnlocked(T::Splash, 3, false));
    EXPECT_FALSE(SkillUIItem::IsUnlocked(T::Berserk, 5, false));
    EXPECT_TRUE(SkillUIItem::IsUnlocked(T::Berserk, 6, false));
    EXPECT_FALSE(SkillUIItem::IsUnlocked(T::Earthquake, 9, false));
    EXPECT_TRUE(SkillUIItem::IsUnlocked(T::Earthquake, 10, false));
}

TEST_F(SkillButtonTest, TheLessonReleasesOnlyTheEnemiesItFroze) {
    DummyEnemy& frozen = AddEnemy(HeroPosition() + Vec3(20, 0, 0));
    DummyEnemy& other = AddEnemy(HeroPosition() + Vec3(30, 0, 0));
    for (DummyEnemy* e : {&frozen, &other}) {
        auto& anim = e->gameObject().AddComponent<Animator>();
        anim.SetController(AnimatorControllerLibrary::Global().Find("sample"));
        e->animator = &anim;
    }
    // The lesson's frozen set is static, so entries from an earlier test are dropped first.
    SkillLesson::Clear();
    SkillLesson::Freeze(&frozen);
    other.animator->SetFloat("SpeedMove", 0.0f);  // stopped by something else: stays stopped
    EXPECT_FLOAT_EQ(frozen.animator->GetFloat("SpeedMove"), 0.0f);
    // The click is what moves the stored tutorial step from 1 to 2 and releases the frozen enemy.
    store->SetInt("SkillTutor", 1);
    item->OnClick();
    EXPECT_EQ(store->GetInt("SkillTutor"), 2);
    EXPECT_FLOAT_EQ(frozen.animator->GetFloat("SpeedMove"), 1.0f);
    EXPECT_FLOAT_EQ(other.animator->GetFloat("SpeedMove"), 0.0f);
    EXPECT_FALSE(SkillLesson::IsFrozen(&frozen));
    // Stops the test here when no event was recorded, since back() on an empty vector is
    // undefined.
    ASSERT_FALSE(analytics->events.empty());
    EXPECT_EQ(analytics->events.back().name, "Click_On_Skill_Splash");
}

TEST_F(SkillButtonTest, APressWhileTheHeroIsDeadFiresNothing) {
    hero->ApplyDamage(hero->hp, false);
    ASSERT_TRUE(hero->isDeath);
    // The cover starts hidden, so finding it hidden later means that no cooldown began.
    item->blockPanel->gameObject().SetActive(false);
    const std::size_t events = analytics->events.size();
    item->OnClick();
    // Leaves time for anything the press might have started with a delay.
    Seconds(1.5);
    EXPECT_FALSE(item->blockPanel->gameObject().activeSelf());  // no cooldown
    EXPECT_FALSE(Mover().isActive);
    EXPECT_EQ(analytics->events.size(), events);
}

TEST_F(SkillButtonTest, ThePanelShowsFromLevelTwoAndShowingClearsARunningCooldown) {
    auto& panel = engine.scene().CreateObject("Skills")->AddComponent<SkillPanel>();
    panel.canvasGroup = &panel.gameObject().AddComponent<CanvasGroup>();
    panel.items = {item};
    panel.Hide();
    // Starts a cooldown that is still running at both Show calls, one second into its five.
    item->startCD();
    Seconds(1.0);
    dung->lvl.SetValue(1);
    panel.Show();  // the first level keeps the panel hidden, cooldown and all
    EXPECT_FLOAT_EQ(panel.canvasGroup->alpha, 0.0f);
    EXPECT_FALSE(panel.canvasGroup->interactable);
    EXPECT_TRUE(item->blockPanel->gameObject().activeSelf());

    dung->lvl.SetValue(2);
    panel.Show();
    EXPECT_FLOAT_EQ(panel.canvasGroup->alpha, 1.0f);
    EXPECT_TRUE(panel.canvasGroup->interactable && panel.canvasGroup->blocksRaycasts);
    EXPECT_FALSE(item->blockPanel->gameObject().activeSelf());
    EXPECT_FALSE(item->timerTxt->gameObject().activeSelf());
    // Both tweens have to be stopped as well as hidden from view, or they would go on writing to
    // the button after the reset.
    EXPECT_FALSE(item->tweenNumber.IsActive());
    EXPECT_FALSE(item->tweenFade.IsActive());
    Seconds(1.0);  // slid back to its resting place
    EXPECT_NEAR(glm::distance(item->gameObject().localPosition(), item->posStart), 0.0f, 1e-3f);
}

}  // namespace vm
