/*
 * Feeds pointer input to a joystick and checks how the hero moves and turns, then checks the
 * camera controller's overview, shake and level-load reset. Both fixtures switch moving on at the
 * end of their set-up, because the tests are about what then stops or blocks it. Input is fed
 * first and takes effect in the next frame, so a frame is run between a feed and its check.
 */
#include "HeroFixture.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/input/FloatingJoystick.h"
#include "platform/ui/CanvasGroup.h"
#include "player/CameraController.h"
#include "progression/SkillPanel.h"
#include "ui/LoadScreenInGame.h"

namespace vm {

class MovementTest : public HeroFixture {
  protected:
    void SetUp() override {
        HeroFixture::SetUp();
        stick = &engine.scene().CreateObject("Joystick")->AddComponent<FloatingJoystick>();
        // With a range of 100 pixels, a drag of 11 pixels is a deflection of 0.11, just over the
        // threshold the tests probe.
        stick->handleRange = 100.0f;
        Mover().joystick = stick;
        Mover().OnMovingPlayer();
    }
    // Finger down at the centre, then dragged by (dx, dy) pixels (dy down the screen).
    void Drag(float dx, float dy) {
        // The press gets a frame of its own, so the floating stick settles where the finger landed
        // before the drag is measured from there.
        input->FeedPointerDown(kMousePointer, {500, 500});
        Frames(1);
        input->FeedPointerMove(kMousePointer, {500 + dx, 500 + dy});
        Frames(1);
    }
    FloatingJoystick* stick = nullptr;
};

TEST_F(MovementTest, ADeflectionOfATenthOrLessMovesNothing) {
    const Vec3 start = HeroPosition();
    // Each axis is deflected by 0.09, but the length is about 0.127. The hero stays put only if
    // the threshold is applied per axis and not to the length.
    Drag(9.0f, -9.0f);
    Frames(10);
    EXPECT_FALSE(Mover().isMove);
    EXPECT_EQ(HeroPosition(), start);
    EXPECT_FALSE(HeroAnimator().GetBool("Move"));
}

TEST_F(MovementTest, JustAboveATenthMovesAtFullSpeedInTheSticksDirection) {
    const Vec3 start = HeroPosition();
    Drag(11.0f, 0.0f);
    // Taken after Drag(), whose last frame may already have moved the hero, so that exactly one
    // second of movement is measured.
    const Vec3 before = HeroPosition();
    Seconds(1.0);
    EXPECT_TRUE(Mover().isMove);
    EXPECT_TRUE(HeroAnimator().GetBool("Move"));
    const Vec3 moved = HeroPosition() - before;
    // A deflection of 0.11 still gives the full speed: the stick sets the direction, not the pace.
    // The tolerance allows for a few frames more or less.
    EXPECT_NEAR(moved.x, Mover().speed * 1.0f, 0.25f);
    EXPECT_NEAR(moved.z, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(HeroPosition().y, 0.0f);
    EXPECT_GT(HeroPosition().x, start.x);
}

TEST_F(MovementTest, LiftingTheFingerStopsTheHeroAtOnce) {
    Drag(60.0f, 0.0f);
    Seconds(0.2);
    input->FeedPointerUp(kMousePointer, {560, 500});
    Frames(1);
    // Taken after the frame that handles the release; from here on not even a small slide is
    // accepted.
    const Vec3 stopped = HeroPosition();
    Frames(5);
    EXPECT_EQ(HeroPosition(), stopped);
    EXPECT_FALSE(Mover().isMove);
    EXPECT_FALSE(HeroAnimator().GetBool("Move"));
}

TEST_F(MovementTest, MovingDropsTheTargetAndSwitchingOffKeepsIsMove) {
    hero->isAttack = true;
    Drag(60.0f, 0.0f);
    EXPECT_FALSE(hero->isAttack);
    Mover().OffMovingPlayer();
    // OffMovingPlayer() clears isActive and leaves isMove as it was, so isMove alone does not tell
    // whether the hero can move.
    EXPECT_TRUE(Mover().isMove);
    EXPECT_FALSE(Mover().isActive);
}

TEST_F(MovementTest, ABaseSpeedOfSevenGivesTheRunParameterOneAndAHalf) {
    Mover().UpdateSpeed(7.0f);
    EXPECT_FLOAT_EQ(HeroAnimator().GetFloat("Speed"), 1.5f);
}

TEST_F(MovementTest, TheTurnIsLimitedBySpeedRPerStep) {
    hero->gameObject().SetEulerAngles({0, 0, 0});
    Mover().speedR = 0.1f;
    // The wanted direction is 90 degrees away from forward, far more than one step allows, so the
    // limit decides the turn. The limit is in radians: 0.1 is about 5.73 degrees.
    Mover().moveVector = {-5.0f, 0.0f, 0.0f};
    Mover().RotationPlayer();
    const float turned = glm::degrees(std::acos(glm::dot(hero->gameObject().forward(), kForward)));
    EXPECT_NEAR(turned, glm::degrees(0.1f), 0.01f);
}

class CameraTest : public HeroFixture {
  protected:
    void SetUp() override {
        HeroFixture::SetUp();
        dung->lvl.SetValue(5);
        panel = &engine.scene().CreateObject("Skills")->AddComponent<SkillPanel>();
        panel->canvasGroup = &panel->gameObject().AddComponent<CanvasGroup>();
        GameObject* cams = engine.scene().CreateObject("Cameras");
        cams->AddComponent<CameraBrain>();
        cam = &cams->AddComponent<CameraController>();
        cam->moveCam = engine.scene().CreateObject("MoveCam");
        cam->navigationCam = engine.scene().CreateObject("NavigationCam");
        // The overview camera starts switched off and the moving one on, the state that
        // EnableNavigation() swaps.
        cam->navigationCam->SetActive(false);
        Mover().OnMovingPlayer();
    }
    SkillPanel* panel = nullptr;
    CameraController* cam = nullptr;
};

TEST_F(CameraTest, TheOverviewToggleHidesTheSkillsAndBlocksTheJoystickUntilATouch) {
    // The set-up never assigns skillPanel, so the controller must have found the panel by itself.
    ASSERT_EQ(cam->skillPanel.Get(), panel);
    cam->EnableNavigation();
    EXPECT_TRUE(cam->isOnNavigation);
    EXPECT_TRUE(cam->navigationCam->activeSelf());
    EXPECT_FALSE(cam->moveCam->activeSelf());
    EXPECT_FALSE(Mover().isActive);
    EXPECT_FLOAT_EQ(cam->brain->defaultBlend(), 0.7f);
    EXPECT_FLOAT_EQ(panel->canvasGroup->alpha, 0.0f);

    // The position does not matter here: a press anywhere on the screen is meant to leave the
    // overview.
    input->FeedPointerDown(kMousePointer, {100, 100});
    Frames(1);
    EXPECT_FALSE(cam->isOnNavigation);
    EXPECT_TRUE(cam->moveCam->activeSelf());
    EXPECT_FALSE(cam->navigationCam->activeSelf());
    EXPECT_TRUE(Mover().isActive);
    EXPECT_FLOAT_EQ(panel->canvasGroup->alpha, 1.0f);
}

TEST_F(CameraTest, ALevelLoadResetsTheOverviewAndTheShakeSettles) {
    cam->followCamera = &cam->moveCam->AddComponent<VirtualCamera>();
    cam->ShakePlayerCam();
    EXPECT_FLOAT_EQ(cam->followCamera->noise.frequencyGain, 0.1f);
    Seconds(0.4);
    EXPECT_FLOAT_EQ(cam->followCamera->noise.frequencyGain, 0.0f);
    // The flag is set directly, without EnableNavigation(), so this covers the reset of the flag
    // and not the switching of cameras.
    cam->isOnNavigation = true;
    LoadScreenInGame::OnFinishLoadForGame().Raise();
    EXPECT_FALSE(cam->isOnNavigation);
}

TEST_F(CameraTest, LeavingTheOverviewLeavesADeadHeroStill) {
    // The overview has already switched moving off. Leaving it normally switches moving on again,
    // which would let a hero that died in the meantime walk.
    cam->EnableNavigation();
    hero->ApplyDamage(hero->hp, false);
    ASSERT_TRUE(hero->isDeath);
    input->FeedPointerDown(kMousePointer, {100, 100});
    Frames(1);
    EXPECT_FALSE(cam->isOnNavigation);
    EXPECT_TRUE(cam->moveCam->activeSelf());
    EXPECT_FALSE(Mover().isActive);
}

}  // namespace vm
