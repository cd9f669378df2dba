/*
 * Checks the hero's life cycle: starting numbers, damage, death, respawn and regeneration, and the
 * danger and defeat displays that react to them. The fixture adds a window manager with a defeat
 * window and the danger display to the scene, so deaths have something to act on. Delays are
 * tested from both sides, once shortly before and once shortly after the expected moment.
 */
#include "HeroFixture.h"
#include "dungeon/RoomDung.h"
#include "platform/ui/Canvas.h"
#include "player/DangerHP.h"
#include "ui/Window.h"
#include "ui/WindowManager.h"

namespace vm {

class PlayerCoreTest : public HeroFixture {
  protected:
    void SetUp() override {
        HeroFixture::SetUp();
        GameObject* w = engine.scene().CreateObject("Windows");
        windows = &w->AddComponent<WindowManager>();
        GameObject* d = engine.scene().CreateObject("Defeat", w);
        d->AddComponent<Canvas>();
        defeat = &d->AddComponent<Window>();
        // The window is entered in the manager's map by hand, under the type that a death opens.
        windows->windows[WindowType::DefeatWindow] = defeat;
        danger = &engine.scene().CreateObject("Danger")->AddComponent<DangerHP>();
        // Hidden from the start, so if it shows later, the death has opened it.
        defeat->HideWindow();
    }
    WindowManager* windows = nullptr;
    Window* defeat = nullptr;
    DangerHP* danger = nullptr;
};

TEST_F(PlayerCoreTest, TheNumbersComeFromStatsAndEquipment) {
    EXPECT_GT(hero->hpMax, 0);
    EXPECT_FLOAT_EQ(hero->hp, float(hero->hpMax));
    EXPECT_FLOAT_EQ(Mover().speed, hero->NormalSpeed());
    EXPECT_FLOAT_EQ(HeroAnimator().GetFloat("SpeedAttack"), 1.2f);
}

TEST_F(PlayerCoreTest, DamageWhileImmortalChangesNothing) {
    hero->EnableImmortal(true);
    hero->ApplyDamage(5.0f, true);
    EXPECT_FLOAT_EQ(hero->hp, float(hero->hpMax));
    hero->EnableImmortal(false);
    // The same hit as before, so immortality is the one thing that differs between the two
    // results.
    hero->ApplyDamage(5.0f, true);
    EXPECT_FLOAT_EQ(hero->hp, float(hero->hpMax) - 5.0f);
}

TEST_F(PlayerCoreTest, AHitOfExactlyTheHitPointsKillsAndTheDefeatWindowOpensTwoSecondsLater) {
    hero->ApplyDamage(hero->hp, false);
    EXPECT_TRUE(hero->isDeath);
    EXPECT_FLOAT_EQ(hero->hp, 0.0f);
    EXPECT_FALSE(Mover().isActive);
    // 1.9 s and then 0.2 s more put the two checks on either side of the two-second delay.
    Seconds(1.9);
    EXPECT_FALSE(defeat->IsShown());
    Seconds(0.2);
    EXPECT_TRUE(defeat->IsShown());
}

TEST_F(PlayerCoreTest, RespawnComesBackInTheLastCompletedRoomAndCountsUpToThree) {
    GameObject* roomObject = engine.scene().CreateObject("Room");
    roomObject->SetPosition({40.0f, 0.0f, 12.0f});
    dung->lastRoom = &roomObject->AddComponent<RoomDung>();
    // Four deaths against a limit of three: the last one must still respawn the hero but leave the
    // counter at 3.
    for (int i = 0; i < 4; ++i) {
        hero->ApplyDamage(1000.0f, false);
        hero->RespawnPlayer();
    }
    EXPECT_FALSE(hero->isDeath);
    EXPECT_FLOAT_EQ(hero->hp, float(hero->hpMax));
    EXPECT_EQ(HeroPosition(), Vec3(40.0f, 0.0f, 12.0f));
    // The layer is checked before any time passes. The hero is off its own layer right after a
    // respawn and gets it back within 0.4 s.
    EXPECT_EQ(hero->gameObject().layer(), 0);
    Seconds(0.4);
    EXPECT_EQ(hero->gameObject().layer(), Player::kLayer);
    EXPECT_EQ(hero->GetFreeCountDeath(), 3);
    // The count must also be in the store, not just in the hero.
    EXPECT_EQ(store->GetInt("countFreePlayerDeath"), 3);
}

TEST_F(PlayerCoreTest, RegenerationIsClampedAtTheMaximum) {
    // So little is missing that a second of regeneration would overshoot, so an exact match proves
    // the clamp.
    hero->hp = float(hero->hpMax) - 0.001f;
    Seconds(1.0);
    EXPECT_FLOAT_EQ(hero->hp, float(hero->hpMax));

    hero->hp = 1.0f;
    hero->OnFountainRegen();
    // Passive regeneration alone would add about 2.5 points in this time, so filling up from 1 is
    // the fountain's work. The boost also has to switch itself off.
    Seconds(5.0);
    EXPECT_FALSE(hero->isBoostRegen);
    EXPECT_FLOAT_EQ(hero->hp, float(hero->hpMax));
}

TEST_F(PlayerCoreTest, PassiveRegenerationIsHalfAPointPerSecond) {
    hero->hp = 1.0f;
    Seconds(2.0);
    EXPECT_NEAR(hero->hp, 2.0f, 0.02f);
}

TEST_F(PlayerCoreTest, TheDangerVignetteShowsAtThirtyPercentAndGoesAtDeath) {
    // Half a point below the 30 percent mark, so rounding cannot decide the result.
    hero->hp = 0.3f * float(hero->hpMax) - 0.5f;
    Frames(1);
    EXPECT_TRUE(danger->isOn);
    hero->ApplyDamage(1000.0f, false);
    // The display goes off inside the damage call. The next frame then sees zero hit points, which
    // is below the mark, and must not turn it on again.
    EXPECT_FALSE(danger->isOn);
    Frames(1);
    EXPECT_FALSE(danger->isOn);
}

TEST_F(PlayerCoreTest, NoKeyBringsADeadHeroBackOnlyTheDefeatWindowDoes) {
    hero->ApplyDamage(1000.0f, false);
    input->FeedKeyDown(KeyCode::R);
    Frames(1);
    EXPECT_TRUE(hero->isDeath);
}

}  // namespace vm
