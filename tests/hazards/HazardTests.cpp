#include "../enemies/EnemyFixture.h"

#include "enemies/MeleeEnemy.h"
#include "hazards/Chest.h"
#include "hazards/DeathTrigger.h"
#include "hazards/Fantain.h"
#include "hazards/FontainWindow.h"
#include "hazards/Levitation.h"
#include "hazards/ObstacleButton.h"
#include "hazards/SimpleObstacle.h"
#include "hazards/Spikes.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Controls.h"

namespace vm {

class TrapTest : public EnemyFixture {
  protected:
    // A spike trap with one harmful trigger, already working.
    DeathTrigger& MakeTrap() {
        GameObject* o = engine.scene().CreateObject("Spikes");
        GameObject* board = engine.scene().CreateObject("spikes", o);
        board->AddComponent<BoxCollider>().isTrigger = true;
        DeathTrigger& trigger = board->AddComponent<DeathTrigger>();
        trap = &o->AddComponent<Spikes>();
        Frames(1);  // Start: the triggers take the trap's share
        return trigger;
    }
    Collider& ColliderOf(Component& c) { return *c.gameObject().GetComponent<Collider>(); }
    Spikes* trap = nullptr;
};

TEST_F(TrapTest, ATrapTakesAFifthOfTheMaximumOfHeroAndEnemyAlike) {
    DeathTrigger& trigger = MakeTrap();
    trigger.OnTriggerEnter(ColliderOf(*hero));
    EXPECT_EQ(hero->hp, 32.0f);  // 40 x 0.2

    MeleeEnemy& peon = MakeEnemy<MeleeEnemy>(EnemyType::OrcPeon, 3);
    peon.gameObject().AddComponent<CapsuleCollider>();
    peon.hp = peon.hpMax = 18.0f;
    trigger.OnTriggerEnter(ColliderOf(peon));
    EXPECT_FLOAT_EQ(peon.hp, 18.0f - 3.6f);
}

TEST_F(TrapTest, ADeadOrImmortalHeroIsNotHurt) {
    DeathTrigger& trigger = MakeTrap();
    hero->isDeath = true;
    trigger.OnTriggerEnter(ColliderOf(*hero));
    EXPECT_EQ(hero->hp, 40.0f);
    SetHero(40);
    hero->isImmortal = true;
    trigger.OnTriggerEnter(ColliderOf(*hero));
    EXPECT_EQ(hero->hp, 40.0f);
}

TEST_F(TrapTest, StoppedSpikesSinkAndTurnSolid) {
    MakeTrap();
    trap->StopWork();
    Seconds(0.5f);
    GameObject& board = *trap->spikes;
    EXPECT_EQ(board.layer(), 0);
    EXPECT_FALSE(board.GetComponent<Collider>()->isTrigger);
    EXPECT_NEAR(board.localPosition().z, -0.5f, 1e-4f);
    EXPECT_FALSE(trap->work.IsActive());
}

TEST_F(TrapTest, TheButtonIsPressedOnceStopsItsTrapsAndThenCompletesTheRoom) {
    MakeTrap();
    GameObject* o = engine.scene().CreateObject("Button");
    engine.scene().CreateObject("btn", o);
    ObstacleButton& button = o->AddComponent<ObstacleButton>();
    button.obstacles.emplace_back(trap);
    int presses = 0;
    Subscription sub = button.OnPressBtn.Subscribe([&] { ++presses; });
    button.OnTriggerEnter(ColliderOf(*hero));
    button.OnTriggerEnter(ColliderOf(*hero));
    EXPECT_EQ(presses, 0);  // raised once the button is down
    Seconds(0.4f);
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(trap->isStopped());
    button.OnTriggerEnter(ColliderOf(*hero));
    Seconds(0.4f);
    EXPECT_EQ(presses, 1);
}

class PickupTest : public EnemyFixture {};

TEST_F(PickupTest, AChestPaysTenCoinsBelowFortyGoldAndTwentyFromForty) {
    EXPECT_EQ(Chest::CoinCount(39.9f), 10);
    EXPECT_EQ(Chest::CoinCount(40.0f), 20);

    SetLevel(1);
    GameObject* o = engine.scene().CreateObject("Chest", &room->gameObject());
    Chest& chest = o->AddComponent<Chest>();
    chest.Open();
    chest.SpawnReward();
    Seconds(1.2f);
    std::vector<Collectable*> coins = RoomCoins();
    const int count = Chest::CoinCount(chest.valueReward);
    ASSERT_EQ(int(coins.size()), count + 1);
    EXPECT_FLOAT_EQ(coins[0]->value, chest.valueReward / float(count));
    EXPECT_EQ(coins.back()->resourceType, ResourceType::Scroll);
    EXPECT_EQ(coins.back()->value, 1.0f);
    EXPECT_TRUE(chest.isCollect);
}

TEST_F(PickupTest, AChestOpensOnce) {
    GameObject* o = engine.scene().CreateObject("Chest", &room->gameObject());
    Chest& chest = o->AddComponent<Chest>();
    int closes = 0;
    Subscription sub = chest.OnClose.Subscribe([&] { ++closes; });
    chest.Open();
    chest.isCollect = true;
    chest.Open();
    chest.Close();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(chest.roomDung.Get(), room);
}

TEST_F(PickupTest, ACoinIsMagnetisedOnlyOnceItHasLandedAndThenPaysIn) {
    const float before = wallet()[ResourceType::Gold];
    Collectable* coin = center->poolCollectable.Get(Vec3(0.0f, 0.0f, 0.5f), IdentityQuat());
    coin->Init({0.0f, 0.0f, 0.6f}, ResourceType::Gold, 2.5f);
    Seconds(0.2f);  // mid-jump, right beside the hero
    EXPECT_FALSE(coin->isActive);
    Seconds(0.3f);
    EXPECT_TRUE(coin->isRotate);
    Seconds(1.0f);
    EXPECT_TRUE(coin->isReclaimed);
    EXPECT_FLOAT_EQ(wallet()[ResourceType::Gold], before + 2.5f);
    EXPECT_EQ(Collectable::PickupText(ResourceType::Gold, 2.5f),
              " <color=white>+2.5</color><sprite=\"Gold\" index=0>");
}

TEST_F(PickupTest, ACoinReclaimedMidJumpNeverArmsAndIsFreshWhenReused) {
    Collectable* coin = center->poolCollectable.Get(Vec3(0.0f, 0.0f, 9.0f), IdentityQuat());
    coin->Init({0.0f, 0.0f, 10.0f}, ResourceType::Gold, 1.0f);
    Seconds(0.1f);
    center->poolCollectable.Reclaim(coin);
    Seconds(0.5f);
    EXPECT_FALSE(coin->isRotate);
    Collectable* again = center->poolCollectable.Get(Vec3(0.0f, 0.0f, 20.0f), IdentityQuat());
    ASSERT_EQ(again, coin);
    again->Init({0.0f, 0.0f, 21.0f}, ResourceType::Scroll, 1.0f);
    Seconds(0.2f);
    EXPECT_FALSE(again->isRotate);  // only its own jump arms it
    Seconds(0.3f);
    EXPECT_TRUE(again->isRotate);
    EXPECT_NEAR(again->gameObject().position().z, 21.0f, 1e-3f);
}

TEST_F(PickupTest, ReEnablingALevitatingObjectDoesNotLiftIt) {
    GameObject* o = engine.scene().CreateObject("Bonus");
    Levitation& lev = o->AddComponent<Levitation>();
    lev.valueY = 0.3f;
    for (int i = 0; i < 3; ++i) {
        Seconds(0.5f);
        o->SetActive(false);
        o->SetActive(true);
    }
    float highest = 0.0f;
    for (int i = 0; i < 150; ++i) {
        Frames(1);
        highest = std::max(highest, o->localPosition().y);
    }
    EXPECT_NEAR(highest, 0.3f, 0.01f);
}

class FountainTest : public EnemyFixture {
  protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        fountain = &engine.scene().CreateObject("Fountain")->AddComponent<Fantain>();
        GameObject* w = engine.scene().CreateObject("FontainWindow");
        for (const char* name : {"btnClose", "btnWatchForHeal", "btnBuyForHeal", "btnFreeHeal"})
            engine.scene().CreateObject(name, w)->AddComponent<Button>();
        window = &w->AddComponent<FontainWindow>();
    }
    Fantain* fountain = nullptr;
    FontainWindow* window = nullptr;
};

TEST_F(FountainTest, TheFirstHealIsFreeThenByAdvertisementOrTwoGems) {
    window->Init(fountain);
    EXPECT_TRUE(window->btnFreeHeal->gameObject().activeSelf());
    EXPECT_FALSE(window->btnWatchForHeal->gameObject().activeSelf());
    window->OnFree();
    EXPECT_TRUE(fountain->isEmpty);
    EXPECT_EQ(store->GetInt(FontainWindow::kFirstHealKey, 0), 1);

    Fantain& second = engine.scene().CreateObject("Second")->AddComponent<Fantain>();
    window->Init(&second);
    EXPECT_FALSE(window->btnFreeHeal->gameObject().activeSelf());
    EXPECT_TRUE(window->btnWatchForHeal->gameObject().activeSelf());
    window->Heal("");  // the rewarded advertisement was watched
    EXPECT_TRUE(second.isEmpty);

    Fantain& third = engine.scene().CreateObject("Third")->AddComponent<Fantain>();
    window->Init(&third);
    Hold(ResourceType::Gem, 1.0f);
    window->ShowWindow();
    EXPECT_FALSE(window->btnBuyForHeal->interactable);
    window->OnBuy();
    EXPECT_FALSE(third.isEmpty);
    Hold(ResourceType::Gem, 2.0f);
    window->ShowWindow();
    EXPECT_TRUE(window->btnBuyForHeal->interactable);
    window->OnBuy();
    EXPECT_TRUE(third.isEmpty);
    EXPECT_EQ(wallet()[ResourceType::Gem], 0.0f);
}

TEST_F(FountainTest, AHealStartsTheHerosFountainRegenerationHalfASecondLater) {
    fountain->HealPlayer();
    EXPECT_TRUE(fountain->isEmpty);
    EXPECT_FALSE(hero->isBoostRegen);
    Seconds(0.6f);
    EXPECT_TRUE(hero->isBoostRegen);
}

}  // namespace vm

namespace vm {

TEST_F(TrapTest, ASawTurnsWhileItWorksAndIsPutAwayWhenStopped) {
    GameObject* o = engine.scene().Instantiate(
        [] {
            auto prefab = std::make_shared<Prefab>();
            prefab->id = "test/saw";
            prefab->root.components.push_back({"Animator", {{"controller", "trap_loop"}}});
            prefab->root.components.push_back({"SimpleObstacle", {{"obstacleType", "Ground_Saw"}}});
            PrefabNode part;
            part.name = "objClose";
            prefab->root.children.push_back(part);
            return PrefabPtr(prefab);
        }(),
        nullptr);
    auto* saw = o->GetComponent<SimpleObstacle>();
    Seconds(0.5f);  // a quarter of the 2 s loop
    EXPECT_NEAR(saw->objClose->localEulerAngles().y, 90.0f, 8.0f);
    saw->StopWork();
    Seconds(1.0f);
    EXPECT_NEAR(saw->objClose->position().y, -2.0f, 1e-3f);
    EXPECT_FALSE(saw->animator->enabled());
}

}  // namespace vm
