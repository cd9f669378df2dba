/*
 * Feeds raw pointer and key events to an InputSystem and reads them back through the Input
 * functions and a joystick component. Fed events wait until a frame samples them, so a test feeds
 * first, runs a frame and then checks. Press and release are visible for the one frame that
 * sampled them, while a hold lasts until the release. The joystick turns the pointer's distance
 * from the place of the press into two axes, limited by its range and dead zone.
 */
#include "platform/engine/Engine.h"
#include "platform/input/FloatingJoystick.h"
#include "platform/input/InputSystem.h"

#include <gtest/gtest.h>

#include <vector>

namespace vm {
namespace {

class InputTest : public ::testing::Test {
  protected:
    Engine engine;
    InputSystem& input = engine.AddSystem<InputSystem>();
    void Frame() { engine.Frame(1.0 / 60.0); }
};

TEST_F(InputTest, PointerEdgesLastOneFrameAndHoldLastsUntilRelease) {
    input.FeedPointerDown(kMousePointer, {10, 20});
    Frame();
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointer());
    EXPECT_FALSE(Input::GetPointerUp());
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));
    input.FeedPointerMove(kMousePointer, {30, 40});
    Frame();
    EXPECT_FALSE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointer());
    EXPECT_EQ(Input::PointerPosition(), Vec2(30, 40));
    input.FeedPointerUp(kMousePointer, {31, 41});
    Frame();
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_FALSE(Input::GetPointer());
    // Nothing was fed before this frame, so the release edge has to expire by itself.
    Frame();
    EXPECT_FALSE(Input::GetPointerUp());
}

TEST_F(InputTest, ATapWithinOneFrameReportsBothEdges) {
    input.FeedPointerDown(3, {5, 5});
    input.FeedPointerUp(3, {5, 5});
    Frame();
    // Press and release fall into the same sample. Both edges are reported, so a quick tap is not
    // lost, but the pointer does not count as held.
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_FALSE(Input::GetPointer());
}

TEST_F(InputTest, EveryPhysicsStepOfAFrameSeesTheSameSample) {
    // Events fed mid-frame (as from a physics hook) wait for the next sample.
    int stepsSeeingPress = 0;
    class Stepper : public Component {
      public:
        int* count = nullptr;
        InputSystem* in = nullptr;
        void FixedUpdate() override {
            if (Input::GetPointerDown()) ++*count;
            // Fed in each step, yet the sample for this frame was taken before the first one, so
            // all five steps still see the press.
            in->FeedPointerUp(1, {0, 0});
        }
    };
    auto& s = engine.scene().CreateObject()->AddComponent<Stepper>();
    s.count = &stepsSeeingPress;
    s.in = &input;
    input.FeedPointerDown(1, {0, 0});
    engine.Frame(0.1);  // five physics steps
    EXPECT_EQ(stepsSeeingPress, 5);
    // The releases fed during the frame are still waiting for the next sample.
    EXPECT_TRUE(Input::GetPointer());
}

TEST_F(InputTest, WithMultiTouchOffOnlyTheFirstFingerCounts) {
    Input::SetMultiTouchEnabled(false);
    input.FeedPointerDown(1, {100, 100});
    input.FeedPointerDown(2, {500, 500});
    Frame();
    EXPECT_EQ(Input::TouchCount(), 1);
    input.FeedPointerMove(2, {600, 600});
    // With multi-touch off, finger 2 did not become a touch when it went down. Its move and
    // release must therefore leave finger 1's hold and position alone.
    input.FeedPointerUp(2, {600, 600});
    Frame();
    EXPECT_TRUE(Input::GetPointer());
    EXPECT_FALSE(Input::GetPointerUp());
    EXPECT_EQ(Input::PointerPosition(), Vec2(100, 100));
    input.FeedPointerUp(1, {110, 100});
    Frame();
    EXPECT_TRUE(Input::GetPointerUp());
    // With it on, a second finger is listed but the first one stays the pointer.
    Input::SetMultiTouchEnabled(true);
    input.FeedPointerDown(1, {1, 1});
    input.FeedPointerDown(2, {2, 2});
    Frame();
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::PointerPosition(), Vec2(1, 1));
}

TEST_F(InputTest, KeysReportPressHoldAndRelease) {
    input.FeedKeyDown(KeyCode::S);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::S));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::D));
    input.FeedKeyDown(KeyCode::S);  // key repeat is not a new press
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::S));
    EXPECT_TRUE(Input::GetKey(KeyCode::S));
    input.FeedKeyUp(KeyCode::S);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::S));
    EXPECT_FALSE(Input::GetKey(KeyCode::S));
}

TEST_F(InputTest, ScriptedInputFeedsAtItsFrame) {
    // The tap goes down in the first frame, is held in the second and comes up in the third.
    input.ScriptTap({7, 8}, 2);
    // Script frames count from zero, so 5 means the sixth call of Frame. Z is therefore still up
    // after the fifth.
    input.Script(5, [](InputSystem& in) { in.FeedKeyDown(KeyCode::Z); });
    Frame();
    EXPECT_TRUE(Input::GetPointerDown());
    Frame();
    EXPECT_TRUE(Input::GetPointer());
    Frame();
    EXPECT_TRUE(Input::GetPointerUp());
    Frame();
    Frame();
    EXPECT_FALSE(Input::GetKey(KeyCode::Z));
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Z));
}

class JoystickTest : public InputTest {
  protected:
    void SetUp() override {
        stick = &engine.scene().CreateObject("JoyStick")->AddComponent<FloatingJoystick>();
        stick->area = {0, 300, 400, 300};  // the lower-left quarter of an 800x600 screen
        // Full tilt is reached 100 pixels from the base. The dead zone of 0.2 is a share of that
        // range and ends at 20 pixels.
        stick->handleRange = 100;
        stick->deadZone = 0.2f;
    }
    FloatingJoystick* stick = nullptr;
};

TEST_F(JoystickTest, TheBaseAppearsWhereTheFingerGoesDownInsideItsArea) {
    // The area ends at x = 400, so this press shows no base.
    input.FeedPointerDown(1, {600, 500});  // outside
    Frame();
    EXPECT_FALSE(stick->baseVisible());
    // Release and new press reach the same sample, and the new press still has to place the base.
    input.FeedPointerUp(1, {600, 500});
    input.FeedPointerDown(1, {200, 450});
    Frame();
    EXPECT_TRUE(stick->baseVisible());
    EXPECT_EQ(stick->basePosition(), Vec2(200, 450));
    EXPECT_EQ(stick->handlePosition(), Vec2(200, 450));
    input.FeedPointerUp(1, {200, 450});
    Frame();
    EXPECT_FALSE(stick->baseVisible());
}

struct AxisCase {
    Vec2 drag;  // pixels from the base
    float horizontal;
    float vertical;
};

// Drags are divided by the range of 100 and cut to length 1. (-300, 400) is 500 long and becomes
// (-0.6, 0.8) on the screen, which is -0.8 vertically because screen y grows downwards. A drag of
// 20.5 pixels gives 0.205, so values beyond the dead zone are not stretched to start from zero.
TEST_F(JoystickTest, AxesFollowTheDragWithinRangeAndDeadZone) {
    const AxisCase cases[] = {
        {{50, 0}, 0.5f, 0.0f},        // half range right
        {{0, -100}, 0.0f, 1.0f},      // screen up is stick up
        {{300, 0}, 1.0f, 0.0f},       // beyond the range: clamped
        {{-300, 400}, -0.6f, -0.8f},  // clamped along its direction
        {{15, 0}, 0.0f, 0.0f},        // inside the dead zone
        {{20.5f, 0}, 0.205f, 0.0f},   // just outside it
    };
    const Vec2 base{200, 450};
    for (const auto& c : cases) {
        input.FeedPointerDown(1, base);
        input.FeedPointerMove(1, base + c.drag);
        Frame();
        EXPECT_NEAR(stick->Horizontal(), c.horizontal, 1e-4f) << c.drag.x << "," << c.drag.y;
        EXPECT_NEAR(stick->Vertical(), c.vertical, 1e-4f) << c.drag.x << "," << c.drag.y;
        // Turns the vertical axis back into screen direction. Inside the dead zone both axes are
        // zero, so the handle is expected on the base itself.
        const Vec2 expectedHandle = base + Vec2(c.horizontal, -c.vertical) * 100.0f;
        EXPECT_NEAR(glm::length(stick->handlePosition() - expectedHandle), 0.0f, 1e-3f);
        // Lets go after each case, so that the next one begins with a new press and a new base.
        input.FeedPointerUp(1, base + c.drag);
        Frame();
        EXPECT_EQ(stick->Direction(), Vec2(0.0f));
    }
}

TEST_F(JoystickTest, ResetZeroesTheAxesAtOnceUntilTheFingerMoves) {
    input.FeedPointerDown(1, {200, 450});
    input.FeedPointerMove(1, {260, 450});
    Frame();
    // 60 of 100 pixels give 0.6.
    ASSERT_GT(stick->Horizontal(), 0.5f);
    stick->Reset();
    EXPECT_EQ(stick->Direction(), Vec2(0.0f));
    EXPECT_EQ(stick->handlePosition(), stick->basePosition());
    Frame();  // finger held still
    // The finger is still 60 pixels from the base, but without a move the axes are not worked out
    // from that distance again.
    EXPECT_EQ(stick->Horizontal(), 0.0f);
    input.FeedPointerMove(1, {200, 400});
    Frame();
    // The reset did not move the base from (200, 450), so 50 pixels up give 0.5.
    EXPECT_NEAR(stick->Vertical(), 0.5f, 1e-4f);
}

TEST_F(JoystickTest, APressSomeoneElseTookNeverGrabsTheStick) {
    std::vector<Vec2> asked;
    // Returning true leaves the press to something else. The stick then ignores that finger,
    // wherever it is dragged, until a new press.
    stick->pointerTaken = [&](Vec2 p) {
        asked.push_back(p);
        return p.x < 100.0f;  // a button along the left edge
    };
    input.FeedPointerDown(1, {50, 450});
    Frame();
    input.FeedPointerMove(1, {250, 450});  // dragged off the button onto open ground
    Frame();
    EXPECT_FALSE(stick->IsHeld());
    EXPECT_EQ(stick->Direction(), Vec2(0.0f));
    input.FeedPointerUp(1, {250, 450});
    input.FeedPointerDown(1, {200, 450});
    Frame();
    EXPECT_TRUE(stick->IsHeld());
    EXPECT_EQ(asked, (std::vector<Vec2>{{50, 450}, {200, 450}})) << "asked once per press";
}

TEST_F(JoystickTest, DisablingTheStickLetsGoOfTheFinger) {
    input.FeedPointerDown(1, {200, 450});
    input.FeedPointerMove(1, {260, 450});
    Frame();
    stick->gameObject().SetActive(false);
    // No frame has run since SetActive, so the base and the axes are cleared by the disabling
    // itself.
    EXPECT_FALSE(stick->baseVisible());
    EXPECT_EQ(stick->Direction(), Vec2(0.0f));
    stick->gameObject().SetActive(true);
    input.FeedPointerMove(1, {280, 450});
    Frame();  // the finger that was down before does not grab it again
    EXPECT_FALSE(stick->baseVisible());
}

}  // namespace
}  // namespace vm
