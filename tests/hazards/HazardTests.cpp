/*
 * Runs traps, the floor button, chests, coins, a levitating object and the healing fountain
 * through simulated time on the enemy fixture's engine. Many contacts are made by handing a
 * collider straight to OnTriggerEnter, while the timing tests let Seconds and Frames advance the
 * animations and physics. Trap damage arrives through a DeathTrigger until StopWork, called
 * directly or by an ObstacleButton, ends it. Coins come from a pool that can hand out the same
 * object again, so arming is checked across a reuse as well. The fountain tests build on the trap
 * fixture and add input and a window, with progress such as the first free heal kept in the store.
 */
#include "../enemies/EnemyFixture.h"

#include "enemies/Bullet.h"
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
#include "platform/camera/Camera.h"
#include "platform/content/PrefabLoader.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/CharacterController.h"
#include "platform/ui/Controls.h"

namespace vm {

// Traps as the rooms get them: the content's templates (loaded by the fixture), on the physics
// of the floor plane.
class TrapTest : public EnemyFixture {
  protected:
    // The position is set after instantiation and replaces the template's own; by default the trap
    // stands at the origin.
    GameObject* Make(const char* id, const Vec3& at = Vec3(0.0f)) {
        GameObject* o = engine.scene().Instantiate(PrefabLibrary::Global().Find(id), nullptr);
        o->SetPosition(at);
        return o;
    }
    // The spike trap of the content under the hero, already working.
    Spikes& MakeSpikes() {
        trap = Make("hazards/Spikes")->GetComponent<Spikes>();
        Frames(1);  // Start: the triggers take the trap's share
        return *trap;
    }
    // at() throws on a trap without triggers, so a badly wired template fails the test instead of
    // reading past the end.
    DeathTrigger& TriggerOf(Obstacle& o) { return *o.deathTriggers.at(0); }
    Collider& ColliderOf(Component& c) { return *c.gameObject().GetComponent<Collider>(); }
    // Every collider of a trap, wherever the template puts it.
    static std::vector<Collider*> Colliders(Obstacle& o) {
        return o.gameObject().GetComponentsInChildren<Collider>(true);
    }
    Spikes* trap = nullptr;
};

TEST_F(TrapTest, ATrapTakesAFifthOfTheMaximumOfHeroAndEnemyAlike) {
    DeathTrigger& trigger = TriggerOf(MakeSpikes());
    // Called directly, so the damage rule is tested without waiting for a thrust.
    trigger.OnTriggerEnter(ColliderOf(*hero));
    EXPECT_EQ(hero->hp, 32.0f);  // 40 x 0.2

    MeleeEnemy& peon = MakeEnemy<MeleeEnemy>(EnemyType::OrcPeon, 3);
    // ColliderOf looks for a collider on the peon's own object, so one is added for the contact.
    peon.gameObject().AddComponent<CapsuleCollider>();
    // Both values are set because the damage is a share of the maximum: 18 x 0.2 = 3.6.
    peon.hp = peon.hpMax = 18.0f;
    trigger.OnTriggerEnter(ColliderOf(peon));
    EXPECT_FLOAT_EQ(peon.hp, 18.0f - 3.6f);
}

TEST_F(TrapTest, ADeadOrImmortalHeroIsNotHurt) {
    DeathTrigger& trigger = TriggerOf(MakeSpikes());
    hero->isDeath = true;
    trigger.OnTriggerEnter(ColliderOf(*hero));
    EXPECT_EQ(hero->hp, 40.0f);
    // Sets the hero up again, so that the second contact tests immortality and not the death flag
    // left from the first.
    SetHero(40);
    hero->isImmortal = true;
    trigger.OnTriggerEnter(ColliderOf(*hero));
    EXPECT_EQ(hero->hp, 40.0f);
}

TEST_F(TrapTest, SpikesRiseOutOfTheFloorOnePeriodAfterTheStartAndHurtOnlyWhileRaised) {
    Spikes& spikes = MakeSpikes();  // timeMove 0.2: a thrust every 3.2 s
    GameObject& board = *spikes.spikes;
    const Vec3 rest = board.position();
    // Just short of the 3.2 s period, so the board must not have moved yet.
    Seconds(3.1f);
    EXPECT_EQ(board.position(), rest);
    EXPECT_GE(hero->hp, 40.0f);  // standing on the board at rest hurts nothing
    Seconds(0.35f);              // 3.45 s: the thrust is up
    EXPECT_NEAR(board.position().y - rest.y, 1.0f, 0.02f);  // up, out of the floor
    EXPECT_NEAR(board.position().x, rest.x, 1e-4f);
    EXPECT_NEAR(board.position().z, rest.z, 1e-4f);
    // The hit takes 8 of 40. Regeneration at 0.5 per second gives back about 0.1 between the
    // thrust at 3.2 s and now, which the tolerance of 0.3 covers.
    EXPECT_NEAR(hero->hp, 32.0f, 0.3f);  // one contact per thrust
    Seconds(1.5f);                       // back at rest
    EXPECT_NEAR(board.position().y, rest.y, 1e-3f);
    EXPECT_FALSE(spikes.IsRaised());
    // Read at 4.95 s, between the thrusts. The second comes at 6.4 s, so the drop expected at 6.75
    // s is 8 - 0.9 = 7.1.
    const float before = hero->hp;
    Seconds(1.8f);                                             // 6.75 s: the second thrust is up
    EXPECT_NEAR(before - hero->hp, 8.0f - 0.5f * 1.8f, 0.3f);  // less 1.8 s of regeneration
}

TEST_F(TrapTest, StoppedSpikesSinkUnderTheFloorAndNeverHurtAgain) {
    Spikes& spikes = MakeSpikes();
    spikes.StopWork();
    // Time for the board to sink; the checks below describe the end state, not the moment of the
    // stop.
    Seconds(0.5f);
    GameObject& board = *spikes.spikes;
    EXPECT_EQ(board.layer(), 0);
    // The sinking is along the board's local z, while the next line checks the world's y: in the
    // template the board's z axis carries its height.
    EXPECT_NEAR(board.localPosition().z, Spikes::kSunkZ, 1e-4f);
    EXPECT_LT(board.position().y, 0.0f);
    for (Collider* c : Colliders(spikes)) {
        EXPECT_FALSE(c->isTrigger);
        EXPECT_EQ(c->gameObject().layer(), 0);
        EXPECT_FALSE(c->enabled());  // below the floor: no wall in the floor plane either
    }
    // The repeating thrust itself has to be cancelled, not merely made harmless; otherwise it
    // would lift the sunken board again.
    EXPECT_FALSE(spikes.work.IsActive());
    // Two periods are 6.4 s, so 8 s would include at least two thrusts if any were still due.
    Seconds(8.0f);  // two periods
    EXPECT_GE(hero->hp, 40.0f);
}

TEST_F(TrapTest, TheButtonGoesDownForAThirdOfASecondThenStopsItsTrapsAndCompletesTheRoomOnce) {
    Spikes& spikes = MakeSpikes();
    Seconds(3.45f);  // mid-thrust: the hero on the spikes is hit
    const float hit = hero->hp;
    // 40 - 8 = 32, plus the little regenerated since the hit.
    EXPECT_LT(hit, 33.0f);
    ObstacleButton& button =
        *Make("hazards/ObstacleButton", {3, 0, 0})->GetComponent<ObstacleButton>();
    ASSERT_TRUE(button.btn && button.badBtn && button.goodBtn);
    EXPECT_TRUE(button.badBtn->activeInHierarchy());
    EXPECT_FALSE(button.goodBtn->activeInHierarchy());
    // The button stops the obstacles in this list, so the trap is linked by hand here.
    button.obstacles.emplace_back(&spikes);
    int presses = 0;
    Subscription sub = button.OnPressBtn.Subscribe([&] { ++presses; });
    const float up = button.btn->position().y;
    button.OnTriggerEnter(ColliderOf(*hero));
    // A second contact during the press must not start another one; presses is expected to end at
    // 1.
    button.OnTriggerEnter(ColliderOf(*hero));
    Seconds(0.2f);
    EXPECT_EQ(presses, 0);
    EXPECT_FALSE(spikes.isStopped());  // the traps stop when the press ends
    // 0.35 s in all, just past the third of a second the press takes.
    Seconds(0.15f);
    EXPECT_NEAR(button.btn->position().y, up - 0.25f, 1e-4f);
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(spikes.isStopped());
    // A contact after the finished press is ignored too, which the unchanged count confirms after
    // 8 s.
    button.OnTriggerEnter(ColliderOf(*hero));
    Seconds(8.0f);
    EXPECT_EQ(presses, 1);
    EXPECT_GE(hero->hp, hit);  // the stopped spikes never hurt again

    // The room is done: the bad look drops away and the good one rises into its place.
    const Vec3 goodAt = button.goodBtn->position();
    button.ChangeBtn();
    // Checked in two stages: by 0.25 s the looks have been swapped, and by 0.55 s the good one has
    // finished rising.
    Seconds(0.25f);
    EXPECT_FALSE(button.badBtn->activeSelf());
    EXPECT_TRUE(button.goodBtn->activeSelf());
    Seconds(0.3f);
    EXPECT_NEAR(glm::distance(button.goodBtn->position(), goodAt), 0.0f, 1e-3f);
}

TEST_F(TrapTest, ASawTurnsWhileItWorksAndOnceStoppedNeitherHurtsNorBlocks) {
    auto* saw = Make("hazards/Saw", {5.0f, 0.0f, 0.0f})->GetComponent<SimpleObstacle>();
    Seconds(0.5f);  // a quarter of the 2 s loop
    // 0.5 of 2 s is a quarter turn, 90 degrees. At 180 degrees per second the tolerance of 8 is
    // about 0.04 s of turning.
    EXPECT_NEAR(saw->objClose->localEulerAngles().y, 90.0f, 8.0f);
    saw->StopWork();
    Seconds(1.0f);
    EXPECT_NEAR(saw->objClose->position().y, -2.0f, 1e-3f);
    EXPECT_FALSE(saw->animator->enabled());
    for (Collider* c : Colliders(*saw)) {
        EXPECT_EQ(c->gameObject().layer(), 0);
        EXPECT_FALSE(c->enabled());
    }
    // A walker sent straight across the saw's place goes all the way.
    GameObject* walker = engine.scene().CreateObject("Walker");
    // The hero's layer, so that the walker meets the saw's colliders as the hero would.
    walker->SetLayer(Player::kLayer);
    walker->SetPosition({5.0f, 0.0f, -2.0f});
    walker->AddComponent<CapsuleCollider>().radius = 0.4f;
    auto& controller = walker->AddComponent<CharacterController>();
    // 40 steps of 0.1 carry the walker 4 units, from z -2 to 2, through the saw at z 0. A
    // remaining collider would stop it short or push it off x 5, which is why both axes are
    // checked.
    for (int i = 0; i < 40; ++i) {
        controller.Move({0.0f, 0.0f, 0.1f});
        Frames(1);
    }
    EXPECT_NEAR(walker->position().x, 5.0f, 1e-3f);
    EXPECT_NEAR(walker->position().z, 2.0f, 1e-3f);
}

TEST_F(TrapTest, ArrowsFlyThroughWorkingTrapsAndStillHitTheHero) {
    // Both traps stand on the line between the arrow's start at z -6 and the hero at the origin,
    // so the arrow has to cross the hammer and then the saw.
    Make("hazards/Saw", {0.0f, 0.0f, -3.0f});
    Make("hazards/Hammer", {0.0f, 0.0f, -4.5f});
    Enemy& archer = MakeEnemy<MeleeEnemy>(EnemyType::OrcArcher, 3, {0.0f, 0.0f, -8.0f});
    GameObject* o = Make("enemies/Arrow", {0.0f, 1.0f, -6.0f});
    // Held as a Ref because the arrow is destroyed on the hit: the Ref then tests false, where a
    // plain pointer would dangle.
    Ref<Bullet> arrow = o->GetComponent<Bullet>();
    arrow->Init(&archer, {0.0f, 0.5f, 0.0f});
    Seconds(1.0f);
    EXPECT_FALSE(arrow);
    // The tolerance leaves room for the hero's regeneration after the hit, at most 0.5 in this
    // second.
    EXPECT_NEAR(hero->hp, 40.0f - archer.attack, 1.0f);
}

class PickupTest : public EnemyFixture {
  protected:
    // The content's chest, standing in the fixture's room.
    Chest& MakeChest() {
        // Placed under the room's object, and the chest's roomDung is later expected to be that
        // room.
        GameObject* o = engine.scene().Instantiate(PrefabLibrary::Global().Find("hazards/chest"),
                                                   &room->gameObject());
        return *o->GetComponent<Chest>();
    }
};

TEST_F(PickupTest, AChestPaysTenCoinsBelowFortyGoldAndTwentyFromForty) {
    // The step lies exactly at 40: 39.9 still gives 10 coins, 40 already gives 20.
    EXPECT_EQ(Chest::CoinCount(39.9f), 10);
    EXPECT_EQ(Chest::CoinCount(40.0f), 20);

    SetLevel(1);
    Chest& chest = MakeChest();
    chest.Open();  // its opening animation sprays the reward, then closes
    Seconds(1.45f);
    std::vector<Collectable*> coins = RoomCoins();
    const int count = Chest::CoinCount(chest.valueReward);
    // The gold coins come first and a single scroll last, hence the one extra and the look at
    // back() below.
    ASSERT_EQ(int(coins.size()), count + 1);
    // The reward is split evenly over the coins: 30 gold would make 10 coins of 3, and 45 would
    // make 20 of 2.25.
    EXPECT_FLOAT_EQ(coins[0]->value, chest.valueReward / float(count));
    EXPECT_EQ(coins.back()->resourceType, ResourceType::Scroll);
    EXPECT_EQ(coins.back()->value, 1.0f);
    EXPECT_TRUE(chest.isCollect);
}

TEST_F(PickupTest, AChestOpensOnce) {
    Chest& chest = MakeChest();
    int closes = 0;
    Subscription sub = chest.OnClose.Subscribe([&] { ++closes; });
    chest.Open();
    // Repeated while the chest is still opening, and once more below after it has closed; neither
    // may bring a second OnClose.
    chest.Open();
    Seconds(2.0f);
    EXPECT_EQ(closes, 1);
    chest.Open();
    Seconds(2.0f);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(chest.roomDung.Get(), room);
}

TEST_F(PickupTest, ACoinIsMagnetisedOnlyOnceItHasLandedAndThenPaysIn) {
    const float before = wallet()[ResourceType::Gold];
    // Starts and lands within reach of the hero, so distance cannot be what keeps the coin from
    // being collected during the jump.
    Collectable* coin = center->poolCollectable.Get(Vec3(0.0f, 0.0f, 0.5f), IdentityQuat());
    coin->Init({0.0f, 0.0f, 0.6f}, ResourceType::Gold, 2.5f);
    Seconds(0.2f);  // mid-jump, right beside the hero
    EXPECT_FALSE(coin->isActive);
    Seconds(0.3f);
    EXPECT_TRUE(coin->isRotate);
    Seconds(1.0f);
    // Reclaimed and paid belong together: the coin goes back to the pool and its value is added to
    // the wallet.
    EXPECT_TRUE(coin->isReclaimed);
    EXPECT_FLOAT_EQ(wallet()[ResourceType::Gold], before + 2.5f);
    EXPECT_EQ(Collectable::PickupText(ResourceType::Gold, 2.5f),
              " <color=white>+2.5</color><sprite=\"Gold\" index=0>");
}

TEST_F(PickupTest, ACoinReclaimedMidJumpNeverArmsAndIsFreshWhenReused) {
    Collectable* coin = center->poolCollectable.Get(Vec3(0.0f, 0.0f, 9.0f), IdentityQuat());
    coin->Init({0.0f, 0.0f, 10.0f}, ResourceType::Gold, 1.0f);
    Seconds(0.1f);
    // Taken back 0.1 s into the jump. The wait that follows is longer than a jump takes, so a
    // landing step left running would arm the pooled coin.
    center->poolCollectable.Reclaim(coin);
    Seconds(0.5f);
    EXPECT_FALSE(coin->isRotate);
    Collectable* again = center->poolCollectable.Get(Vec3(0.0f, 0.0f, 20.0f), IdentityQuat());
    // The pool must return the very same object, otherwise the rest would say nothing about reuse.
    ASSERT_EQ(again, coin);
    again->Init({0.0f, 0.0f, 21.0f}, ResourceType::Scroll, 1.0f);
    // Still in the air on the second jump; together with the 0.3 s below it lands by 0.5 s.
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
    // Switches the object off and on in the middle of its movement. If each enable took the
    // current height as the new base, the peak would climb with every round.
    for (int i = 0; i < 3; ++i) {
        Seconds(0.5f);
        o->SetActive(false);
        o->SetActive(true);
    }
    float highest = 0.0f;
    // The peak can fall at any point of the swing, so the highest value over 150 frames is
    // compared, not a single sample.
    for (int i = 0; i < 150; ++i) {
        Frames(1);
        highest = std::max(highest, o->localPosition().y);
    }
    EXPECT_NEAR(highest, 0.3f, 0.01f);
}

// Fountains made from the content's template, with the window the heal button opens.
class FountainTest : public TrapTest {
  protected:
    void SetUp() override {
        // Runs first because the engine's scene, the hero and the store used below are set up
        // there.
        TrapTest::SetUp();
        input = &engine.AddSystem<InputSystem>();
        fountain = MakeFountain();
        GameObject* w = engine.scene().CreateObject("FontainWindow");
        // Nothing here assigns the window's button fields, so the named children have to exist
        // before FontainWindow is added and finds them.
        for (const char* name : {"btnClose", "btnWatchForHeal", "btnBuyForHeal", "btnFreeHeal"})
            engine.scene().CreateObject(name, w)->AddComponent<Button>();
        window = &w->AddComponent<FontainWindow>();
    }
    Fantain* MakeFountain(const Vec3& at = {0.0f, 0.0f, 6.0f}) {
        return Make("hazards/fountain", at)->GetComponent<Fantain>();
    }
    InputSystem* input = nullptr;
    Fantain* fountain = nullptr;
    FontainWindow* window = nullptr;
};

TEST_F(FountainTest, TheHealButtonShowsWhileTheHeroStandsByWithTheHintOnlyOnce) {
    // The stored value steps from 1 to 2 when the finger hint is shown, and that is why the second
    // visit shows the button without it.
    store->SetInt(Fantain::kFirstFontainKey, 1);  // after the tutorial's fly-over
    GameObject& btn = *fountain->btnHeal;
    GameObject& finger = *fountain->finger;
    fountain->OnTriggerEnter(ColliderOf(*hero));
    EXPECT_TRUE(fountain->isShow);
    // isShow is set on entering, but the button starts at scale zero and grows over about half a
    // second.
    EXPECT_EQ(btn.localScale(), Vec3(0.0f));
    Seconds(0.55f);
    EXPECT_NEAR(btn.localScale().x, 1.0f, 0.05f);
    EXPECT_EQ(store->GetInt(Fantain::kFirstFontainKey), 2);
    EXPECT_TRUE(finger.activeSelf());

    fountain->OnTriggerExit(ColliderOf(*hero));
    EXPECT_FALSE(finger.activeSelf());
    EXPECT_TRUE(fountain->isShow);  // until the button has shrunk away
    Seconds(0.55f);
    EXPECT_FALSE(fountain->isShow);
    EXPECT_NEAR(btn.localScale().x, 0.0f, 1e-4f);

    fountain->OnTriggerEnter(ColliderOf(*hero));  // back again: shown, no second hint
    Seconds(0.55f);
    EXPECT_TRUE(fountain->isShow);
    EXPECT_FALSE(finger.activeSelf());

    fountain->HealPlayer();  // an empty fountain never shows again
    Seconds(0.6f);
    fountain->OnTriggerEnter(ColliderOf(*hero));
    EXPECT_FALSE(fountain->isShow);
}

TEST_F(FountainTest, OnlyATapOnTheHealButtonOpensTheWindow) {
    GameObject* camObject = engine.scene().CreateObject("Camera");
    camObject->SetPosition({0.0f, 8.0f, -2.0f});
    // Aims the camera at the button, so its screen point lies in view for the tap below.
    camObject->LookAt(fountain->btnHeal->position());
    Camera& cam = camObject->AddComponent<Camera>();
    fountain->OnTriggerEnter(ColliderOf(*hero));
    // The button has to finish growing first; at scale zero there would be nothing to hit.
    Seconds(0.6f);
    // Press and release go in on separate frames, so the input system sees both halves of the tap.
    auto tap = [&](Vec2 at) {
        input->FeedPointerDown(kMousePointer, at);
        Frames(1);
        input->FeedPointerUp(kMousePointer, at);
        Frames(1);
    };
    // The miss is tried first, because currentFantain stays set once a tap has hit.
    tap({5.0f, 5.0f});  // the corner of the screen: nothing on layer 12 under the finger
    EXPECT_EQ(window->currentFantain.Get(), nullptr);
    const Vec3 onButton = cam.WorldToScreenPoint(fountain->btnHeal->position());
    tap({onButton.x, onButton.y});
    EXPECT_EQ(window->currentFantain.Get(), fountain);
}

TEST_F(FountainTest, TheFirstHealIsFreeThenByAdvertisementOrTwoGems) {
    window->Init(fountain);
    EXPECT_TRUE(window->btnFreeHeal->gameObject().activeSelf());
    EXPECT_FALSE(window->btnWatchForHeal->gameObject().activeSelf());
    window->OnFree();
    EXPECT_TRUE(fountain->isEmpty);
    EXPECT_EQ(store->GetInt(FontainWindow::kFirstHealKey, 0), 1);

    // A fresh fountain for each way of paying, since the one before is empty after its heal.
    Fantain& second = *MakeFountain({6.0f, 0.0f, 0.0f});
    window->Init(&second);
    EXPECT_FALSE(window->btnFreeHeal->gameObject().activeSelf());
    EXPECT_TRUE(window->btnWatchForHeal->gameObject().activeSelf());
    window->Heal("");  // the rewarded advertisement was watched
    EXPECT_TRUE(second.isEmpty);

    Fantain& third = *MakeFountain({-6.0f, 0.0f, 0.0f});
    window->Init(&third);
    Hold(ResourceType::Gem, 1.0f);
    // The wallet has changed since the last refresh; ShowWindow is called again so the buy button
    // follows it.
    window->ShowWindow();
    EXPECT_FALSE(window->btnBuyForHeal->interactable);
    // Calls the handler past the disabled button: with one gem the purchase itself has to refuse
    // as well.
    window->OnBuy();
    EXPECT_FALSE(third.isEmpty);
    Hold(ResourceType::Gem, 2.0f);
    window->ShowWindow();
    EXPECT_TRUE(window->btnBuyForHeal->interactable);
    window->OnBuy();
    EXPECT_TRUE(third.isEmpty);
    // The price of two gems is taken in full: 2 - 2 = 0.
    EXPECT_EQ(wallet()[ResourceType::Gem], 0.0f);
}

TEST_F(FountainTest, AHealStartsTheHerosFountainRegenerationHalfASecondLater) {
    fountain->HealPlayer();
    EXPECT_TRUE(fountain->isEmpty);
    // The fountain is empty at once, while the hero's boost is still to come; 0.6 s is just past
    // its half-second delay.
    EXPECT_FALSE(hero->isBoostRegen);
    Seconds(0.6f);
    EXPECT_TRUE(hero->isBoostRegen);
}

}  // namespace vm
