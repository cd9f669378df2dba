/*
 * Runs particle effects, line renderers and floating texts in an Engine, stepping it in frames of
 * 1/60 second and checking the state between steps. Tests set a component's public fields, start
 * it with Play or Spawn, and let the two systems added by the fixture advance it. Line renderers
 * are also tracked in a list shared by the whole process. The last test needs no engine: it feeds
 * JSON to a ComponentRegistry and checks which fields are named in the errors.
 */
#include "platform/effects/EffectsComponents.h"
#include "platform/effects/EffectsSystem.h"
#include "platform/effects/FloatingText.h"
#include "platform/effects/LineRenderer.h"
#include "platform/effects/ParticleEffect.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

class EffectsTest : public ::testing::Test {
  protected:
    // Adding 0.5 rounds to the nearest frame; a product that lands just below a whole number would
    // otherwise lose one. Half a second gives 30.5, cut to 30 frames.
    void Seconds(double s) { engine.RunFrames(int(s * 60.0 + 0.5), 1.0 / 60.0); }
    // Emits for 1 s at 10 per second with a 0.5 s life, so about five particles are in flight at
    // once. The timings in the tests below rest on these numbers.
    ParticleEffect& MakeEffect(GameObject* parent = nullptr) {
        auto& e = engine.scene().CreateObject("fx", parent)->AddComponent<ParticleEffect>();
        e.duration = 1.0f;
        e.emissionRate = 10.0f;
        e.startLifetime = 0.5f;
        return e;
    }
    // Must stay above the two systems: members are initialised in declaration order, and both are
    // created by calling the engine.
    Engine engine;
    EffectsSystem& effects = engine.AddSystem<EffectsSystem>();
    FloatingTextSystem& texts = engine.AddSystem<FloatingTextSystem>();
};

// Looping keeps emission going past the 1 s duration. After Stop, isPlaying is false at once while
// the particles remain; 0.6 s is longer than the 0.5 s life of the youngest, so by then they are
// gone.
TEST_F(EffectsTest, AStoppedEffectLetsItsParticlesLiveOut) {
    auto& fx = MakeEffect();
    fx.looping = true;
    EXPECT_FALSE(fx.isPlaying());
    fx.Play();
    Seconds(2.0);
    EXPECT_TRUE(fx.isPlaying());
    EXPECT_NEAR(double(fx.particles().size()), 5.0, 1.0);  // 10 per second living 0.5 s
    fx.Stop();
    EXPECT_FALSE(fx.isPlaying());
    EXPECT_FALSE(fx.particles().empty());
    Seconds(0.6);
    EXPECT_TRUE(fx.particles().empty());
    EXPECT_FALSE(fx.IsAlive());
}

// With the rate at zero, particles come only from bursts. The first two waits total 0.2 s, less
// than the 0.5 s life, so a second burst would show as 60.
TEST_F(EffectsTest, RestartClearsAndPlaysAgainWhilePlayOnAPlayingEffectKeepsGoing) {
    auto& fx = MakeEffect();
    fx.burstCount = 30;
    fx.emissionRate = 0.0f;
    fx.Play();
    Seconds(0.1);
    ASSERT_EQ(fx.particles().size(), 30u);
    fx.Play();  // no new burst
    Seconds(0.1);
    EXPECT_EQ(fx.particles().size(), 30u);
    fx.Restart();
    EXPECT_TRUE(fx.particles().empty());
    Seconds(0.1);
    EXPECT_EQ(fx.particles().size(), 30u);
    // Particles from before the restart would be about 0.3 s old by now, so a small age proves
    // that these are new.
    EXPECT_LT(fx.particles()[0].age, 0.11f);
    fx.Stop(true);
    EXPECT_TRUE(fx.particles().empty());
}

// Emission ends at 1.0 s and the last particles can live until about 1.5 s. At 1.2 s the effect
// therefore still plays without emitting, and at 1.7 s it has finished.
TEST_F(EffectsTest, AOneShotEffectStopsPlayingWhenItsLastParticleDies) {
    auto& fx = MakeEffect();
    fx.Play();
    Seconds(1.2);  // the cycle is over, particles still in flight
    EXPECT_FALSE(fx.isEmitting());
    EXPECT_TRUE(fx.isPlaying());
    Seconds(0.5);
    EXPECT_FALSE(fx.isPlaying());
}

TEST_F(EffectsTest, EffectsRunOnGameTime) {
    auto& fx = MakeEffect();
    fx.gravity = 9.8f;
    fx.Play();
    Seconds(0.3);
    // This is a copy, since the effect goes on changing its own list.
    const auto before = fx.particles();
    Time::SetTimeScale(0.0f);
    // A full second is twice a particle's life, so if effects ignored the time scale the list
    // would have changed. Gravity is set so that passing time would also show in the positions.
    Seconds(1.0);
    ASSERT_EQ(fx.particles().size(), before.size());
    EXPECT_EQ(fx.particles()[0].position, before[0].position);
    EXPECT_TRUE(fx.isPlaying());
}

// The effect must be detached before the arrow is destroyed, or it would go with its parent.
TEST_F(EffectsTest, ADetachedEffectSurvivesItsOldParentsDestruction) {
    auto* arrow = engine.scene().CreateObject("arrow");
    auto& hit = MakeEffect(arrow);
    hit.gameObject().SetParent(nullptr);
    hit.Play();
    Destroy(arrow);
    Seconds(0.2);
    // After the delayed destruction the plain reference can't be used; the Ref turns false
    // instead. That happens within 0.8 s of play, before the effect's 1 s duration ends, so the
    // delay is what removes it.
    Ref<ParticleEffect> ref(&hit);
    ASSERT_TRUE(ref);
    EXPECT_TRUE(hit.isPlaying());
    EXPECT_FALSE(hit.particles().empty());
    Destroy(&hit.gameObject(), 0.5f);
    Seconds(0.6);
    EXPECT_FALSE(ref);
}

// playOnAwake is set after the component was added, so the object is switched off and on to
// trigger it. Both switches take effect at once, without a frame in between.
TEST_F(EffectsTest, DeactivatingAnEffectClearsItAndPlayOnAwakePlaysItAgain) {
    auto& fx = MakeEffect();
    fx.playOnAwake = true;
    fx.gameObject().SetActive(false);
    fx.gameObject().SetActive(true);
    EXPECT_TRUE(fx.isPlaying());
    Seconds(0.5);
    fx.gameObject().SetActive(false);
    EXPECT_FALSE(fx.isPlaying());
    EXPECT_TRUE(fx.particles().empty());
}

TEST_F(EffectsTest, ALineRendererHoldsTwoPointsAndShowsWhileEnabled) {
    auto& line = engine.scene().CreateObject("aim")->AddComponent<LineRenderer>();
    line.SetPosition(0, {1, 0, 0});
    line.SetPosition(1, {4, 0, 2});
    EXPECT_EQ(line.GetPosition(1), Vec3(4, 0, 2));
    EXPECT_TRUE(line.IsVisible());
    line.SetEnabled(false);
    EXPECT_FALSE(line.IsVisible());
    // Drops problems captured earlier, so the count below covers just the call with index 2. The
    // line has points 0 and 1; another index is logged as a problem.
    Log::TakeCapturedProblems();
    line.SetPosition(2, {9, 9, 9});
    EXPECT_EQ(Log::TakeCapturedProblems().size(), 1u);
}

TEST_F(EffectsTest, LineRenderersAreListedFromCreationUntilDestroyed) {
    // The list is shared, so the test counts from its current size instead of assuming it is
    // empty.
    const std::size_t before = LineRenderer::All().size();
    GameObject* hidden = engine.scene().CreateObject("hidden");
    hidden->SetActive(false);
    auto& inactive = hidden->AddComponent<LineRenderer>();
    GameObject* aim = engine.scene().CreateObject("aim");
    auto& line = aim->AddComponent<LineRenderer>();
    ASSERT_EQ(LineRenderer::All().size(), before + 2);
    EXPECT_EQ(LineRenderer::All()[before], &inactive) << "inactive ones too, in creation order";
    EXPECT_EQ(LineRenderer::All()[before + 1], &line);

    engine.scene().Destroy(aim);
    // The list is checked after a frame has run, which gives the requested destruction time to
    // take place.
    engine.RunFrames(1);
    ASSERT_EQ(LineRenderer::All().size(), before + 1);
    EXPECT_EQ(LineRenderer::All()[before], &inactive);
}

// The pointers in templates don't own anything; the objects belong to the scene. Tests use the
// same index for this vector and for Spawn, so both must keep creation order.
class FloatingTextTest : public EffectsTest {
  protected:
    void SetUp() override {
        // As the game lays them out: templates under a holder that is deactivated.
        auto* holder = engine.scene().CreateObject("holder");
        for (int i = 0; i < 3; ++i) {
            auto& t = engine.scene()
                          .CreateObject("template", holder)
                          ->AddComponent<FloatingTextTemplate>();
            t.riseSpeed = 2.0f;
            t.fadeDuration = 0.2f;
            templates.push_back(&t);
        }
        holder->SetActive(false);
    }
    std::vector<FloatingTextTemplate*> templates;
};

// Rising at 2 per second, the text goes from 1.5 to 2.5 in half a second. The fade fills the last
// 0.2 s of a 1 s life, so at 0.9 s alpha is 0.1 / 0.2 = 0.5, and at 1.05 s the entry is gone. The
// colour markup stays in the text unchanged.
TEST_F(FloatingTextTest, SpawnedTextsShowRiseFadeAndExpireAtTheirLifetime) {
    ASSERT_EQ(texts.templates().size(), 3u);
    templates[1]->lifetime = 1.0f;
    texts.Spawn(1, {2, 1.5f, 0}, "<color=red>-12</color>");
    ASSERT_EQ(texts.entries().size(), 1u);
    EXPECT_EQ(texts.entries()[0].text, "<color=red>-12</color>");
    EXPECT_FLOAT_EQ(texts.entries()[0].alpha, 1.0f);
    Seconds(0.5);
    EXPECT_NEAR(texts.entries()[0].position.y, 1.5f + 2.0f * 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(texts.entries()[0].alpha, 1.0f);
    Seconds(0.4);  // inside the last 0.2 s: half faded
    EXPECT_NEAR(texts.entries()[0].alpha, 0.5f, 0.05f);
    Seconds(0.15);
    EXPECT_TRUE(texts.entries().empty());
}

// A text takes the template's lifetime at the moment it is spawned. The four get 0.3, 1.0, 0.5 and
// 0.5 s: at 0.35 s three are left, and at 0.55 s only "Flash".
TEST_F(FloatingTextTest, TheLifetimeIsATemplatePropertyThatSticks) {
    FloatingTextTemplate& other = *templates[2];
    other.lifetime = 0.3f;  // a resource pickup
    texts.Spawn(other, {0, 2, 0}, "+5");
    other.lifetime = 1.0f;  // a bonus name: the text already spawned keeps its 0.3 s
    texts.Spawn(other, {0, 2, 0}, "Flash");
    other.lifetime = 0.5f;  // a room reward
    texts.Spawn(other, {0, 2, 0}, "+40");
    texts.Spawn(other, {0, 2, 0}, "key");  // the key sets nothing: the last value, 0.5 s
    Seconds(0.35);
    EXPECT_EQ(texts.entries().size(), 3u);
    Seconds(0.2);
    ASSERT_EQ(texts.entries().size(), 1u);
    EXPECT_EQ(texts.entries()[0].text, "Flash");
}

// The fixture has three templates, so index 7 is out of range: it logs one problem and adds no
// entry.
TEST_F(FloatingTextTest, AnUnknownTemplateIndexSpawnsNothing) {
    Log::TakeCapturedProblems();
    texts.Spawn(7, {0, 0, 0}, "x");
    EXPECT_TRUE(texts.entries().empty());
    EXPECT_EQ(Log::TakeCapturedProblems().size(), 1u);
}

// Uses its own registry, so nothing is added to the global one. Loads append to the same error
// list, which is why it is cleared between them.
TEST(EffectsComponentsTest, TemplateParametersAreCheckedByField) {
    ComponentRegistry registry;
    RegisterEffectsComponents(registry);
    std::vector<std::string> errors;
    LoadContext ctx;
    ctx.file = "content/prefabs/arrow.json";
    ctx.path = "/root/components/0";
    ctx.errors = &errors;
    auto fx = registry.Create("ParticleEffect");
    registry.Load("ParticleEffect", *fx,
                  nlohmann::json::parse(R"({"duration": 0, "looping": 1, "startColour": [1, 0]})"),
                  ctx);
    // A duration of 0, a number for a boolean and a colour of two components are each refused, and
    // one bad field doesn't stop the others from being checked.
    ASSERT_EQ(errors.size(), 3u);
    const std::string all = errors[0] + errors[1] + errors[2];
    for (const char* field : {"duration", "looping", "startColour"})
        EXPECT_NE(all.find(field), std::string::npos) << field;
    errors.clear();
    // Counts and sizes have ranges: a burst beyond the effect's particles, a negative size and a
    // number too large for a float are each named.
    auto bad = registry.Create("ParticleEffect");
    // The upper limit for burstCount is the maxParticles given in the same JSON, here 100. Errors
    // follow the loader's order, so emissionRate comes first although the JSON lists it last.
    registry.Load("ParticleEffect", *bad,
                  nlohmann::json::parse(R"({"burstCount": 500, "maxParticles": 100,
                                            "startSize": -1, "emissionRate": 1e39})"),
                  ctx);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("emissionRate"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("burstCount: must be between 0.0 and 100.0, got 500.0"),
              std::string::npos)
        << errors[1];
    EXPECT_NE(errors[2].find("startSize"), std::string::npos) << errors[2];
    errors.clear();
    registry.Load("ParticleEffect", *bad, nlohmann::json::parse(R"({"burstCount": -3})"), ctx);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("burstCount"), std::string::npos);
    errors.clear();
    auto t = registry.Create("FloatingTextTemplate");
    registry.Load("FloatingTextTemplate", *t, nlohmann::json::parse(R"({"lifetime": 0.3})"), ctx);
    EXPECT_TRUE(errors.empty());
    // Create returns a base component, so the cast relies on the type name used to create it.
    EXPECT_FLOAT_EQ(static_cast<FloatingTextTemplate&>(*t).lifetime, 0.3f);
}

}  // namespace
}  // namespace vm
