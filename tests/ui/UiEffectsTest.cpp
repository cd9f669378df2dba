// The screens' effects: rays that turn, a glow that breathes, confetti that falls and clears
// itself, and animator states turned into motion (the gift that shakes when ready, the banner
// that slides in). Their timing, and that a destroyed target is never touched.
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/UiConfetti.h"
#include "ui/UiGlowPulse.h"
#include "ui/UiRays.h"
#include "ui/UiStateMotion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace vm {
namespace {

constexpr double kStep = 1.0 / 60.0;

class UiEffectsTest : public ::testing::Test {
  protected:
    Engine engine;
    Scene& scene = engine.scene();
    TweenSystem& tweens = engine.AddSystem<TweenSystem>();
    GameObject* canvas = [this] {
        GameObject* o = scene.CreateObject("canvas");
        o->AddComponent<Canvas>();
        o->AddComponent<CanvasScaler>();
        return o;
    }();

    GameObject* Element(const char* name, Vec2 size = {200, 200}) {
        GameObject* o = scene.CreateObject(name, canvas);
        o->AddComponent<RectTransform>().SetPointAnchored({0.5f, 0.5f}, size, {0, 0});
        o->AddComponent<Image>();
        return o;
    }
    void Run(double seconds) {
        for (int i = 0, n = int(std::lround(seconds / kStep)); i < n; ++i) engine.Frame(kStep);
    }
    static float TurnZ(const GameObject& o) { return glm::degrees(glm::roll(o.localRotation())); }
};

TEST_F(UiEffectsTest, RaysTurnClockwiseAtTheirRateUntilStoppedOrGone) {
    GameObject* o = Element("rays");
    auto& rays = o->AddComponent<UiRays>();
    rays.degreesPerSecond = 90.0f;
    rays.Play();
    Run(0.5);
    EXPECT_NEAR(TurnZ(*o), -45.0f, 2.0f);  // it begins on the frame after Play
    EXPECT_TRUE(rays.IsTurning());
    rays.Stop();
    const float stopped = TurnZ(*o);
    Run(0.5);
    EXPECT_FLOAT_EQ(TurnZ(*o), stopped);

    // Past a whole turn it goes on without a seam; then the object goes with its tween.
    rays.Play();
    Run(4.5);
    EXPECT_TRUE(rays.IsTurning());
    scene.Destroy(o);
    Run(0.2);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(UiEffectsTest, AGlowSwellsAndDimsOnceAPeriodAndStopsAtRest) {
    GameObject* o = Element("glow");
    auto& glow = o->AddComponent<UiGlowPulse>();
    glow.period = 1.0f;
    glow.scale = 1.2f;
    glow.minAlpha = 0.4f;
    glow.Play();
    Run(0.5);  // the far end of the breath
    EXPECT_NEAR(o->localScale().x, 1.2f, 0.01f);
    EXPECT_NEAR(o->GetComponent<Image>()->color.w, 0.4f, 0.02f);
    Run(0.5);  // and back
    EXPECT_NEAR(o->localScale().x, 1.0f, 0.01f);
    Run(0.25);
    glow.Stop();
    EXPECT_EQ(o->localScale(), Vec3(1.0f));
    EXPECT_EQ(o->GetComponent<Image>()->color.w, 1.0f);
    EXPECT_FALSE(glow.IsPulsing());
}

TEST_F(UiEffectsTest, ConfettiFallsThroughItsRectWithoutTakingTouchesAndClearsItself) {
    GameObject* o = Element("confetti", {1080, 1920});
    auto& confetti = o->AddComponent<UiConfetti>();
    confetti.fallSeconds = 1.0f;
    confetti.spawnSeconds = 0.2f;
    confetti.Burst(12);
    ASSERT_EQ(o->childCount(), 12u);
    EXPECT_EQ(confetti.PiecesInFlight(), 12);
    for (GameObject* piece : o->children()) {
        EXPECT_FALSE(piece->GetComponent<Image>()->raycastTarget);
        EXPECT_EQ(piece->GetComponent<Image>()->sprite, "Confetti");
        EXPECT_EQ(piece->GetComponent<Image>()->color.w, 0.0f) << "unseen until it falls";
    }
    Run(0.7);
    // Every scrap has begun and is on its way down through the rect.
    for (GameObject* piece : o->children()) {
        const float y = piece->GetComponent<RectTransform>()->anchoredPosition.y;
        EXPECT_LT(y, 0.0f);
        EXPECT_GT(y, -1920.0f - 72.0f);
    }
    Run(0.8);  // the slowest: 0.2 s late, 1.2 s long
    EXPECT_EQ(confetti.PiecesInFlight(), 0);
    EXPECT_EQ(o->childCount(), 0u);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(UiEffectsTest, ConfettiStoppedOrDestroyedMidFallIsNeverTouchedAgain) {
    GameObject* o = Element("confetti", {540, 960});
    auto& confetti = o->AddComponent<UiConfetti>();
    confetti.Burst(5);
    Run(0.3);
    confetti.Stop();
    Run(2 * kStep);  // the scraps go at the frame's end; their falls see it on the next
    EXPECT_EQ(o->childCount(), 0u);
    EXPECT_EQ(tweens.ActiveCount(), 0u);

    confetti.Burst(5);
    Run(0.3);
    scene.Destroy(o);
    Run(3.0);  // the falls end with their scraps, without a write to them
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// A controller that only names its states, as the screens' gift and banner have.
std::shared_ptr<AnimatorController> StatesOnly(std::initializer_list<const char*> names) {
    auto c = std::make_shared<AnimatorController>();
    for (const char* n : names) {
        AnimState state;
        state.name = n;
        c->states.push_back(state);
    }
    c->Finish();
    return c;
}

TEST_F(UiEffectsTest, AGiftShakesOnlyWhileItsStateSaysReadyAndRestsUprightOtherwise) {
    GameObject* gift = Element("gift");
    auto& animator = gift->AddComponent<Animator>();
    animator.SetController(StatesOnly({"IdleState", "ReadyState"}));
    auto& motion = gift->AddComponent<UiStateMotion>();
    motion.Bind("ReadyState", UiMotions::Shake(12.0f, 0.5f, 1.0f));
    Run(0.5);
    EXPECT_FALSE(motion.IsMoving());
    EXPECT_FLOAT_EQ(TurnZ(*gift), 0.0f);

    animator.Play("ReadyState");
    float widest = 0.0f;
    for (int i = 0; i < 30; ++i) {
        Run(kStep);
        widest = std::max(widest, std::abs(TurnZ(*gift)));
    }
    EXPECT_TRUE(motion.IsMoving());
    EXPECT_GT(widest, 6.0f);
    EXPECT_LE(widest, 12.0f);
    Run(0.6);  // inside the pause: still
    EXPECT_NEAR(TurnZ(*gift), 0.0f, 0.01f);
    Run(0.6);  // the next wiggle has begun
    EXPECT_GT(std::abs(TurnZ(*gift)), 0.5f);

    animator.Play("IdleState");
    Run(kStep);
    EXPECT_FALSE(motion.IsMoving());
    EXPECT_FLOAT_EQ(TurnZ(*gift), 0.0f);

    animator.Play("ReadyState");
    Run(0.1);
    scene.Destroy(gift);
    Run(0.5);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(UiEffectsTest, ABannerSlidesInFromOffScreenWhenItsStateShows) {
    GameObject* banner = Element("banner", {900, 240});
    banner->GetComponent<RectTransform>()->anchoredPosition = {0.0f, 300.0f};
    auto& animator = banner->AddComponent<Animator>();
    animator.SetController(StatesOnly({"Hidden", "Show"}));
    banner->AddComponent<UiStateMotion>().Bind("Show", UiMotions::SlideInX(-1200.0f, 0.4f));
    Run(kStep);
    animator.Play("Show");
    Run(kStep);
    const auto* rect = banner->GetComponent<RectTransform>();
    EXPECT_LT(rect->anchoredPosition.x, -1000.0f);
    Run(0.45);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 0.0f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 300.0f);
}

TEST_F(UiEffectsTest, AMotionWhoseAnimatorIsGoneStopsWhereItRests) {
    GameObject* gift = Element("gift");
    GameObject* driver = scene.CreateObject("driver", canvas);
    auto& animator = driver->AddComponent<Animator>();
    animator.SetController(StatesOnly({"IdleState", "ReadyState"}));
    auto& motion = gift->AddComponent<UiStateMotion>();
    motion.animator = &animator;
    motion.Bind("ReadyState", UiMotions::Shake());
    animator.Play("ReadyState");
    Run(0.1);
    ASSERT_TRUE(motion.IsMoving());
    scene.Destroy(driver);
    Run(0.1);
    // With no animator the state is the last one seen: the motion goes on, unharmed.
    EXPECT_TRUE(motion.IsMoving());
    gift->GetComponent<UiStateMotion>()->SetEnabled(false);
    EXPECT_FALSE(motion.IsMoving());
    EXPECT_FLOAT_EQ(TurnZ(*gift), 0.0f);
}

}  // namespace
}  // namespace vm
