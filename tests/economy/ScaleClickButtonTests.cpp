/*
 * Steps an engine in fixed frames to check the press animation of buttons, which shrinks to 0.85
 * and returns to full size. Balance keeps one static tween handle for all buttons, so a new press
 * has to deal with the previous button first.
 */
#include "economy/Balance.h"

#include "platform/engine/Engine.h"
#include "platform/tween/TweenSystem.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

class ScaleClickButtonTest : public ::testing::Test {
  protected:
    // Adding 0.5 rounds to the nearest frame count, so a quotient just under a whole number does
    // not lose a frame: 0.125 s gives 5 frames.
    void Run(double seconds) {
        for (int i = 0; i < int(seconds / 0.025 + 0.5); ++i) engine.Frame(0.025);
    }
    Engine engine;
    // The initialiser uses engine, so engine must stay declared above it.
    TweenSystem& tweens = engine.AddSystem<TweenSystem>();
};

TEST_F(ScaleClickButtonTest, APressShrinksTheButtonAndBringsItBack) {
    GameObject* btn = engine.scene().CreateObject("Button");
    Balance::ScaleClickButton(*btn);
    Run(0.025 + 0.1);  // the tween begins in the first frame's tween pass
    EXPECT_NEAR(btn->localScale().x, 0.85f, 1e-4f);
    EXPECT_TRUE(Balance::scale.IsActive());
    Run(0.1);
    EXPECT_EQ(btn->localScale(), Vec3(1.0f));
    EXPECT_FALSE(Balance::scale.IsActive());
}

TEST_F(ScaleClickButtonTest, ASecondPressSnapsTheFirstButtonBackToFullSize) {
    GameObject* first = engine.scene().CreateObject("First");
    GameObject* second = engine.scene().CreateObject("Second");
    Balance::ScaleClickButton(*first);
    Run(0.05);
    // Two frames have run, one to begin the tween and one to advance it, so the first button is
    // caught partway down.
    ASSERT_LT(first->localScale().x, 1.0f);
    Balance::ScaleClickButton(*second);
    // No frame runs between the press and this check, so the snap must happen inside the call.
    EXPECT_EQ(first->localScale(), Vec3(1.0f));
    Run(0.025 + 0.1);
    EXPECT_EQ(first->localScale(), Vec3(1.0f));
    EXPECT_NEAR(second->localScale().x, 0.85f, 1e-4f);
}

TEST_F(ScaleClickButtonTest, ADestroyedButtonIsNeverTouched) {
    GameObject* gone = engine.scene().CreateObject("Gone");
    GameObject* other = engine.scene().CreateObject("Other");
    Balance::ScaleClickButton(*gone);
    engine.scene().Destroy(gone);
    Run(0.05);
    // The shared handle last served a destroyed button, which this press must not try to restore.
    Balance::ScaleClickButton(*other);
    Run(0.25);
    EXPECT_EQ(other->localScale(), Vec3(1.0f));
}

}  // namespace
}  // namespace vm
