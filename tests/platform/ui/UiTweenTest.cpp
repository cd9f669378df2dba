/*
 * Checks the tweens that animate UI properties by running the engine in fixed steps and reading
 * the component afterwards. A tween system added to the engine advances every tween on each Frame,
 * so nothing moves between a start call and the next Frames. The tests cover plain progress, one
 * tween replacing another on the same property, tweens side by side, a destroyed target, the two
 * time bases and counted text.
 */
#include "UiFixture.h"

#include "platform/engine/Time.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTween.h"

#include <functional>
#include <string>

namespace vm::test {
namespace {

class UiTweens : public UiFixture {
  protected:
    static constexpr double kStep = 0.05;
    TweenSystem& tweens = engine.AddSystem<TweenSystem>();
    GameObject* canvas = MakeCanvas("c", 0);

    // Rounds instead of truncating, so a quotient that floating point leaves just below a whole
    // number does not lose a frame: 0.6 seconds is 12 frames.
    void Frames(double seconds) {
        for (int i = 0, n = int(std::lround(seconds / kStep)); i < n; ++i) engine.Frame(kStep);
    }
};

// Each UI property: how to start its tween, and how to read it back.
struct PropertyCase {
    // Names the object and labels the trace when a case fails.
    const char* name;
    // Hands back the tween's handle so that the test can set the ease for all cases in one place.
    std::function<TweenHandle(GameObject&, float end)> start;
    // Scaled where needed so that each property reads 1 before its tween starts.
    std::function<float(GameObject&)> read;
};

TEST_F(UiTweens, EachPropertyMovesFromItsValueToTheEndOverTheDuration) {
    const PropertyCase cases[] = {
        {"image alpha",
         [](GameObject& o, float e) { return UiTween::Fade(o.GetComponent<Image>(), e, 1); },
         [](GameObject& o) { return o.GetComponent<Image>()->color.w; }},
        {"text alpha",
         [](GameObject& o, float e) { return UiTween::Fade(o.GetComponent<Text>(), e, 1); },
         [](GameObject& o) { return o.GetComponent<Text>()->color.w; }},
        {"group alpha",
         [](GameObject& o, float e) { return UiTween::Fade(o.GetComponent<CanvasGroup>(), e, 1); },
         [](GameObject& o) { return o.GetComponent<CanvasGroup>()->alpha; }},
        {"anchored x",
         [](GameObject& o, float e) {
             // Positions run over 100 units and are divided by 100 on reading, which lets them
             // share the expected values of the alphas.
             return UiTween::AnchorPosX(o.GetComponent<RectTransform>(), e * 100, 1);
         },
         [](GameObject& o) { return o.GetComponent<RectTransform>()->anchoredPosition.x / 100; }},
        {"anchored y",
         [](GameObject& o, float e) {
             return UiTween::AnchorPosY(o.GetComponent<RectTransform>(), e * 100, 1);
         },
         [](GameObject& o) { return o.GetComponent<RectTransform>()->anchoredPosition.y / 100; }},
        {"fill amount",
         [](GameObject& o, float e) { return UiTween::FillAmount(o.GetComponent<Image>(), e, 1); },
         [](GameObject& o) { return o.GetComponent<Image>()->fillAmount; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* o = MakeRect(canvas, c.name, {0, 0}, {10, 10});
        // Every object gets all the components, so each case finds the one it asks for.
        o->AddComponent<Image>();
        o->AddComponent<Text>();
        o->AddComponent<CanvasGroup>();
        o->GetComponent<RectTransform>()->anchoredPosition = {100, 100};  // x, y read as 1
        // Linear, so that half the time means half the way.
        c.start(*o, 0.0f).SetEase(Ease::Linear);
        Frames(0.5);
        // The tolerance is a little more than one step, which moves the value by 0.05 over a
        // one-second tween.
        EXPECT_NEAR(c.read(*o), 0.5f, 0.06f);
        // Brings the total to 1.05 seconds, one frame past the end, where the value must be
        // exactly the end value.
        Frames(0.55);
        EXPECT_FLOAT_EQ(c.read(*o), 0.0f);
    }
}

TEST_F(UiTweens, AFadeInSupersedesARunningFadeOutAndItsCompletion) {
    Image& image = MakeRect(canvas, "i", {0, 0}, {10, 10})->AddComponent<Image>();
    bool hidden = false;
    UiTween::Fade(&image, 0.0f, 0.2f).OnComplete([&] { hidden = true; });
    Frames(0.1);
    TweenHandle in = UiTween::Fade(&image, 1.0f, 0.3f);
    Frames(0.5);
    EXPECT_FALSE(hidden);
    EXPECT_FLOAT_EQ(image.color.w, 1.0f);
    EXPECT_FALSE(in.IsActive());
}

// A new tween may replace only one of the same property. The two anchor tweens write to the same
// vector, so each has to leave the other's axis alone.
TEST_F(UiTweens, DifferentPropertiesOfOneTargetRunSideBySide) {
    GameObject* o = MakeRect(canvas, "i", {0, 0}, {10, 10});
    Image& image = o->AddComponent<Image>();
    auto* rt = o->GetComponent<RectTransform>();
    UiTween::Fade(&image, 0.0f, 0.5f);
    UiTween::FillAmount(&image, 0.0f, 0.5f);
    UiTween::AnchorPosX(rt, 50.0f, 0.5f);
    UiTween::AnchorPosY(rt, 70.0f, 0.5f);
    Frames(0.6);
    EXPECT_FLOAT_EQ(image.color.w, 0.0f);
    EXPECT_FLOAT_EQ(image.fillAmount, 0.0f);
    EXPECT_EQ(rt->anchoredPosition, Vec2(50, 70));
}

TEST_F(UiTweens, ATweenOfADestroyedGraphicDiesWithoutTouchingIt) {
    GameObject* o = MakeRect(canvas, "i", {0, 0}, {10, 10});
    TweenHandle fade = UiTween::Fade(&o->AddComponent<Image>(), 0.0f, 1.0f);
    Frames(0.1);
    scene.Destroy(o);
    // Further frames give the tween the chance to run against the missing target; its handle must
    // then report it as ended.
    Frames(0.2);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(UiTween::Fade(Ref<Graphic>(), 1.0f, 1.0f).IsActive())
        << "a null target starts nothing";
}

TEST_F(UiTweens, GameTimeFadesStopAtTimeScaleZeroAndRealTimeOnesGoOn) {
    Image& game = MakeRect(canvas, "g", {0, 0}, {10, 10})->AddComponent<Image>();
    Image& real = MakeRect(canvas, "r", {0, 0}, {10, 10})->AddComponent<Image>();
    UiTween::Fade(&game, 0.0f, 0.5f);
    UiTween::Fade(&real, 0.0f, 0.5f).SetTimeBase(TimeBase::Real);
    // The scale is global state, not part of this engine, so it is put back to 1 below before it
    // can reach other tests.
    Time::SetTimeScale(0.0f);
    Frames(0.6);
    Time::SetTimeScale(1.0f);
    // Still at its starting alpha, although the 0.6 seconds of frames outlast the 0.5 second fade.
    EXPECT_FLOAT_EQ(game.color.w, 1.0f);
    EXPECT_FLOAT_EQ(real.color.w, 0.0f);
}

TEST_F(UiTweens, ACountedTextStartsAtItsFromValueAndEndsOnTheExactNumber) {
    Text& label = MakeRect(canvas, "t", {0, 0}, {10, 10})->AddComponent<Text>();
    // A leftover value unlike the start of the count, so the first text seen cannot come from it.
    label.text = "999";
    std::vector<std::string> seen;
    UiTween::CountText(&label, 0.0f, 6.318f, 0.7f,
                       [](float v) { return std::to_string(v).substr(0, 5); })
        .SetEase(Ease::InSine)
        .OnStep([&] { seen.push_back(label.text); });
    Frames(0.8);
    ASSERT_FALSE(seen.empty());
    // One step into the ease the text would already read about 0.039, so "0.000" shows that the
    // first callback comes with the from value itself.
    EXPECT_EQ(seen.front(), "0.000");
    EXPECT_EQ(label.text, "6.318");

    // The default shows whole numbers.
    UiTween::CountText(&label, 10.0f, 250.0f, 0.2f);
    Frames(0.3);
    EXPECT_EQ(label.text, "250");
}

}  // namespace
}  // namespace vm::test
