/*
 * Drives a real Engine frame by frame and checks which component hooks run, when, and in what
 * order. Probe components and a tracing system append their calls to one global trace, which tests
 * compare with an exact list. Objects are made through the scene, frames of a chosen length are
 * run, and the trace, counters or Refs are read afterwards. A frame of 0.0 seconds runs Start,
 * Update and LateUpdate without a physics step, while one of 0.02 seconds holds one step. The
 * later tests cover engine shutdown, hook order across types that lack some hooks, and world
 * rotations after an ancestor has moved.
 */
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vm {
namespace {

// Components and systems write to the same list, so their calls can be put in one order. It is
// global and keeps its entries until a test or the fixture's SetUp clears it.
std::vector<std::string> gTrace;

// Records every hook it receives as "name:hook".
class Probe : public Component {
  public:
    // AddComponent runs Awake and OnEnable before it returns, so a tag assigned to its result
    // comes too late for those two hooks. They are traced under this default name.
    std::string tag = "probe";
    void Awake() override { gTrace.push_back(tag + ":awake"); }
    void OnEnable() override { gTrace.push_back(tag + ":enable"); }
    void OnDisable() override { gTrace.push_back(tag + ":disable"); }
    void Start() override { gTrace.push_back(tag + ":start"); }
    void FixedUpdate() override { gTrace.push_back(tag + ":fixed"); }
    void Update() override { gTrace.push_back(tag + ":update"); }
    void LateUpdate() override { gTrace.push_back(tag + ":late"); }
    void OnDestroy() override { gTrace.push_back(tag + ":destroy"); }
};

// Writes one entry for each system callback, so that the engine's phases can be placed between the
// component hooks of the same frame.
class TracingSystem : public EngineSystem {
  public:
    void OnInput() override { gTrace.push_back("sys:input"); }
    void OnPhysicsStep(float) override { gTrace.push_back("sys:physics"); }
    void OnTweens(float, float) override { gTrace.push_back("sys:tweens"); }
    void OnAnimation(float) override { gTrace.push_back("sys:animation"); }
    void OnRender() override { gTrace.push_back("sys:render"); }
    void OnFrameEnd() override { gTrace.push_back("sys:end"); }
};

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override { gTrace.clear(); }
    Engine engine;
    // Bound to the engine's own scene, so engine has to be declared first: members are initialised
    // in the order of their declaration.
    Scene& scene = engine.scene();
};

TEST_F(EngineTest, AFrameRunsItsPhasesInTheDocumentedOrder) {
    engine.AddSystem<TracingSystem>();
    auto* o = scene.CreateObject("o");
    o->AddComponent<Probe>().tag = "p";
    // Drops the awake and enable entries that AddComponent has just caused, leaving the trace to
    // the frame alone.
    gTrace.clear();
    // One physics step's worth of time, so p:fixed and sys:physics each appear exactly once.
    engine.Frame(0.02);
    const std::vector<std::string> expected{
        "p:start",    "sys:input",     "p:fixed", "sys:physics", "p:update",
        "sys:tweens", "sys:animation", "p:late",  "sys:render",  "sys:end"};
    EXPECT_EQ(gTrace, expected);
}

TEST_F(EngineTest, EveryCreationHookRunsBeforeAnyStartAndStartsFollowCreationOrder) {
    auto* a = scene.CreateObject("a");
    a->AddComponent<Probe>().tag = "a";
    auto* b = scene.CreateObject("b");
    b->SetActive(false);
    b->AddComponent<Probe>().tag = "b";
    auto* c = scene.CreateObject("c");
    c->AddComponent<Probe>().tag = "c";
    // The awake in the middle has no enable after it: b was inactive when its probe was added, so
    // the probe woke but was not enabled.
    EXPECT_EQ(gTrace, (std::vector<std::string>{"probe:awake", "probe:enable", "probe:awake",
                                                "probe:awake", "probe:enable"}));
    gTrace.clear();
    // No time passes, so no physics step runs and the trace holds no fixed entries.
    engine.Frame(0.0);
    EXPECT_EQ(gTrace, (std::vector<std::string>{"a:start", "c:start", "a:update", "c:update",
                                                "a:late", "c:late"}));
    // The inactive object starts only once activated, at the next frame.
    gTrace.clear();
    b->SetActive(true);
    engine.Frame(0.0);
    // The enable comes from SetActive, the start from the frame. After that b updates between a
    // and c, because order follows creation and not activation.
    EXPECT_EQ(gTrace, (std::vector<std::string>{"b:enable", "b:start", "a:update", "b:update",
                                                "c:update", "a:late", "b:late", "c:late"}));
}

TEST_F(EngineTest, InactiveObjectsGetNoFrameHooksAndDeactivationReachesChildren) {
    auto* parent = scene.CreateObject("parent");
    auto* child = scene.CreateObject("child", parent);
    child->AddComponent<Probe>().tag = "child";
    engine.Frame(0.02);
    gTrace.clear();
    // Only the parent's own flag changes. The child keeps activeSelf true, but activeInHierarchy
    // turns false and its probe is disabled.
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    engine.Frame(0.02);
    EXPECT_EQ(gTrace, (std::vector<std::string>{"child:disable"}));
    gTrace.clear();
    parent->SetActive(true);
    // No frame has run since the call, so enabling happens inside SetActive. The probe is not
    // woken a second time.
    EXPECT_EQ(gTrace, (std::vector<std::string>{"child:enable"}));
}

TEST_F(EngineTest, DestroyIsDeferredToTheEndOfTheFrameAndTakesTheChildren) {
    auto* parent = scene.CreateObject("parent");
    auto* child = scene.CreateObject("child", parent);
    parent->AddComponent<Probe>().tag = "parent";
    child->AddComponent<Probe>().tag = "child";
    Ref<GameObject> childRef(child);
    engine.Frame(0.0);
    gTrace.clear();

    scene.Destroy(parent);
    scene.Destroy(parent);  // a second destroy is a no-op
    // Until the frame ends the child still exists, so the raw pointer may be used on the next
    // line. It is already marked as going, and Find no longer returns the parent.
    EXPECT_TRUE(childRef.IsAlive());
    EXPECT_TRUE(child->IsDestroying());
    EXPECT_EQ(scene.Find("parent"), nullptr);
    engine.Frame(0.0);
    EXPECT_FALSE(childRef.IsAlive());
    EXPECT_EQ(scene.ObjectCount(), 0u);
    // Each object finishes with disable and destroy before the next one begins, parent ahead of
    // child. There are no update entries, so queued objects get no more frame hooks.
    EXPECT_EQ(gTrace, (std::vector<std::string>{"parent:disable", "parent:destroy", "child:disable",
                                                "child:destroy"}));
}

TEST_F(EngineTest, DelayedDestroyWaitsForGameTime) {
    auto* o = scene.CreateObject("fx");
    Ref<GameObject> ref(o);
    scene.Destroy(o, 0.5f);
    engine.RunFrames(20, 0.02);  // 0.4 s
    EXPECT_TRUE(ref.IsAlive());
    // At scale zero game time stands still, so the 50 frames add nothing to the 0.4 s already
    // waited.
    Time::SetTimeScale(0.0f);
    engine.RunFrames(50, 0.02);  // frozen
    EXPECT_TRUE(ref.IsAlive());
    Time::SetTimeScale(1.0f);
    // Six frames add 0.12 s, which brings game time to 0.52 s, past the delay of 0.5 s.
    engine.RunFrames(6, 0.02);
    EXPECT_FALSE(ref.IsAlive());
}

TEST_F(EngineTest, ComponentRefsReadNullOnceTheirObjectIsGone) {
    auto* o = scene.CreateObject("o");
    Ref<Probe> probe(&o->AddComponent<Probe>());
    // A Ref to the derived type converts to a Ref to the base, and both have to read null once the
    // object is gone.
    Ref<Component> asBase = probe;
    EXPECT_EQ(probe.Get(), o->GetComponent<Probe>());
    scene.Destroy(o);
    engine.Frame(0.0);
    EXPECT_EQ(probe.Get(), nullptr);
    EXPECT_FALSE(asBase);
}

TEST_F(EngineTest, PhysicsStepsFollowGameTimeAndStopAtTimeScaleZero) {
    int steps = 0;
    struct Counter : Component {
        // Has to be set before the first physics step, since FixedUpdate follows it without a
        // check.
        int* n = nullptr;
        void FixedUpdate() override { ++*n; }
    };
    scene.CreateObject("o")->AddComponent<Counter>().n = &steps;
    engine.Frame(0.0);
    // Each frame covers two and a half steps of 0.02 s, so the leftover half has to carry over to
    // the next frame. Dropping it would give 20 steps.
    engine.RunFrames(10, 0.05);  // 0.5 s -> 25 steps
    EXPECT_EQ(steps, 25);
    Time::SetTimeScale(0.0f);
    engine.RunFrames(10, 0.05);
    EXPECT_EQ(steps, 25);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.05f);
    // 1 + 10 + 10: the frame of zero length and the frames at time scale zero count as well.
    EXPECT_EQ(Time::FrameCount(), 21);
}

TEST_F(EngineTest, TransformsComposeThroughTheHierarchy) {
    auto* parent = scene.CreateObject("parent");
    parent->SetPosition({10, 0, 0});
    // A yaw of 90 degrees turns forward from +z to +x, so the child's local (0, 0, 1) ends up at x
    // = 10 + 1 = 11 and z = 0.
    parent->SetEulerAngles({0, 90, 0});
    auto* child = scene.CreateObject("child", parent);
    child->SetLocalPosition({0, 0, 1});  // one unit ahead of the parent
    EXPECT_NEAR(child->position().x, 11.0f, 1e-5f);
    EXPECT_NEAR(child->position().z, 0.0f, 1e-5f);
    EXPECT_NEAR(child->forward().x, 1.0f, 1e-5f);
    // Re-parenting to the root keeps the world pose.
    child->SetParent(nullptr);
    EXPECT_NEAR(child->position().x, 11.0f, 1e-5f);
    EXPECT_NEAR(child->eulerAngles().y, 90.0f, 1e-3f);
    // Moving the parent no longer moves it.
    parent->SetPosition({0, 0, 0});
    EXPECT_NEAR(child->position().x, 11.0f, 1e-5f);
}

TEST_F(EngineTest, FindWalksNamedPathsAndSiblingOrderCanChange) {
    auto* root = scene.CreateObject("Canvas");
    auto* gui = scene.CreateObject("GUI", root);
    auto* fade = scene.CreateObject("Fade", gui);
    auto* other = scene.CreateObject("Other", gui);
    EXPECT_EQ(root->Find("GUI/Fade"), fade);
    EXPECT_EQ(scene.Find("Canvas/GUI/Other"), other);
    EXPECT_EQ(root->Find("GUI/Missing"), nullptr);
    // Fade was created first and held index 0. Moving Other to the front pushes it to 1.
    other->SetAsFirstSibling();
    EXPECT_EQ(gui->child(0), other);
    EXPECT_EQ(fade->GetSiblingIndex(), 1);
}

TEST_F(EngineTest, TemplateCopiesWakeAfterTheWholeCopyIsBuiltWithLoadedParameters) {
    // Tells the registry how to fill a Probe from JSON. The trace below reads root:awake and not
    // probe:awake, which shows that parameters are loaded before Awake runs.
    ComponentRegistry::Global().Register<Probe>(
        "Probe", [](Probe& p, const nlohmann::json& j, LoadContext&) {
            p.tag = j.value("tag", std::string("?"));
        });
    auto prefab = std::make_shared<Prefab>();
    prefab->id = "test/pair";
    prefab->root.name = "Root";
    prefab->root.components.push_back({"Probe", {{"tag", "root"}}});
    PrefabNode child;
    child.name = "Child";
    // Inactive in the template, so the child's probe in the copy wakes but is not enabled.
    child.active = false;
    child.layer = 8;
    child.components.push_back({"Probe", {{"tag", "child"}}});
    prefab->root.children.push_back(child);

    GameObject* copy = scene.Instantiate(prefab, {1, 2, 3}, IdentityQuat());
    EXPECT_EQ(gTrace, (std::vector<std::string>{"root:awake", "root:enable", "child:awake"}));
    EXPECT_EQ(copy->position(), Vec3(1, 2, 3));
    ASSERT_NE(copy->Find("Child"), nullptr);
    EXPECT_EQ(copy->Find("Child")->layer(), 8);

    // A copy of the live child instantiates the same template node.
    gTrace.clear();
    // The source is a live object this time and not a prefab. The copy still takes over the name,
    // the inactive state and the loaded tag, hence one awake and no enable.
    GameObject* again = scene.Instantiate(*copy->Find("Child"), {5, 0, 0}, IdentityQuat());
    EXPECT_EQ(again->name(), "Child");
    EXPECT_FALSE(again->activeSelf());
    EXPECT_EQ(gTrace, (std::vector<std::string>{"child:awake"}));
}

TEST_F(EngineTest, AnimationEventsReachBoundHooksOnEnabledComponents) {
    auto* o = scene.CreateObject("hero");
    auto& p = o->AddComponent<Probe>();
    int hits = 0;
    p.BindAnimationEvent("AttackEnemy", [&] { ++hits; });
    o->SendAnimationEvent("AttackEnemy");
    o->SendAnimationEvent("Unknown");
    // Of the three sends only the first counts: the second names an event that was not bound, and
    // the third meets a disabled component.
    p.SetEnabled(false);
    o->SendAnimationEvent("AttackEnemy");
    EXPECT_EQ(hits, 1);
}

TEST_F(EngineTest, FindObjectsOfTypeSkipsObjectsQueuedForDestruction) {
    auto* a = scene.CreateObject("a");
    a->AddComponent<Probe>();
    auto* b = scene.CreateObject("b");
    b->AddComponent<Probe>();
    // No frame follows, so the object is merely queued and still exists. The search has to leave
    // it out because of its mark.
    scene.Destroy(a);
    auto found = scene.FindObjectsOfType<Probe>();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(&found[0]->gameObject(), b);
}

}  // namespace
}  // namespace vm

namespace vm {
namespace {

TEST(EngineFrames, AFrameAsLongAsThePhysicsStepRunsExactlyOneStepEveryTime) {
    Engine engine;
    int steps = 0;
    struct Counter : Component {
        int* n = nullptr;
        void FixedUpdate() override { ++*n; }
    };
    engine.scene().CreateObject("o")->AddComponent<Counter>().n = &steps;
    engine.Frame(0.0);
    // Checks after each frame and not just at the end. Sums of 0.02 in floating point can fall
    // slightly short of a whole step, which would show as one frame without a step and a later one
    // with two.
    for (int i = 1; i <= 1000; ++i) {
        engine.Frame(0.02);
        ASSERT_EQ(steps, i) << "frame " << i;
    }
}

}  // namespace
}  // namespace vm

namespace vm {
namespace {

// A component that, like an enemy with a linked zone, destroys another object when it goes.
struct DestroysPartner : Component {
    // Held as a Ref, so a partner that has already gone reads as null and is left alone.
    Ref<GameObject> partner;
    // Points to a variable of the test, because the component no longer exists when the result is
    // read.
    Scene** sceneSeen = nullptr;
    void OnDestroy() override {
        *sceneSeen = &CurrentScene();
        if (GameObject* p = partner.Get()) Destroy(p);
    }
};

// Leaving the inner scope destroys the engine, and the OnDestroy hook runs during that teardown.
// CurrentScene has to return the engine's scene even then, and destroying a partner has to work.
// Afterwards the two addresses are only compared, not followed.
TEST(EngineShutdown, DestroyHooksAtShutdownStillReachTheSceneAndItsObjects) {
    Scene* seen = nullptr;
    Scene* live = nullptr;
    {
        Engine engine;
        live = &engine.scene();
        // Created first so that it goes first: its partner is still standing when it asks.
        auto& hook = engine.scene().CreateObject("enemy")->AddComponent<DestroysPartner>();
        hook.partner = Ref<GameObject>(engine.scene().CreateObject("zone"));
        hook.sceneSeen = &seen;
    }
    EXPECT_EQ(seen, live);
}

// Only an Update, and only a LateUpdate: the scene learns which hooks each type lacks.
class UpdateOnly : public Component {
  public:
    std::string tag;
    void Update() override { gTrace.push_back(tag + ":update"); }
};
class LateOnly : public Component {
  public:
    std::string tag;
    void LateUpdate() override { gTrace.push_back(tag + ":late"); }
};

TEST_F(EngineTest, FrameHooksKeepCreationOrderAcrossTypesThatLackSomeOfThem) {
    engine.time().fixedStep = 0.0;  // no physics steps: only Update and LateUpdate here
    // A generic lambda, because each component type declares its own tag and they share no base
    // that holds it.
    auto add = [&](auto* component, const char* tag) { component->tag = tag; };
    add(&scene.CreateObject("a")->AddComponent<UpdateOnly>(), "a");
    add(&scene.CreateObject("b")->AddComponent<LateOnly>(), "b");
    add(&scene.CreateObject("c")->AddComponent<Probe>(), "c");
    add(&scene.CreateObject("d")->AddComponent<UpdateOnly>(), "d");
    engine.Frame(0.01);  // no physics step; the lists learn what each type lacks
    // Made after the lists have learnt: they join in creation order, and only where they hook.
    add(&scene.CreateObject("e")->AddComponent<LateOnly>(), "e");
    GameObject* f = scene.CreateObject("f");
    add(&f->AddComponent<UpdateOnly>(), "f");
    // Stays inactive through the next frame and is first enabled after the lists exist. It still
    // has to come after d.
    f->SetActive(false);
    engine.Frame(0.01);
    gTrace.clear();
    f->SetActive(true);
    engine.Frame(0.01);
    // Entries follow creation and not type: c, a Probe, updates between the UpdateOnly objects a
    // and d. LateOnly has no Update, so b and e appear only in the late part.
    const std::vector<std::string> expected{"a:update", "c:update", "d:update", "f:update",
                                            "b:late",   "c:late",   "e:late"};
    EXPECT_EQ(gTrace, expected);

    // Disabled, destroyed mid-frame: skipped at once, and later ones still run.
    gTrace.clear();
    scene.Find("a")->GetComponent<UpdateOnly>()->SetEnabled(false);
    scene.Destroy(scene.Find("d"));
    engine.Frame(0.01);
    // a's component is disabled and d is queued for destruction, so neither appears. f comes after
    // d in the order and must still get its update.
    const std::vector<std::string> after{"c:update", "f:update", "b:late", "c:late", "e:late"};
    EXPECT_EQ(gTrace, after);
}

TEST_F(EngineTest, AWorldRotationAskedForEarlierFollowsLaterMovesOfItsAncestors) {
    GameObject* root = scene.CreateObject("root");
    GameObject* mid = scene.CreateObject("mid", root);
    GameObject* leaf = scene.CreateObject("leaf", mid);
    mid->SetLocalEulerAngles({0, 30, 0});
    EXPECT_NEAR(leaf->eulerAngles().y, 30.0f, 1e-3f);  // cached from here on
    root->SetLocalEulerAngles({0, 45, 0});             // leaf still clean: the change must reach it
    // All turns are about the same axis, so the yaws add up: 45 + 30 = 75.
    EXPECT_NEAR(leaf->eulerAngles().y, 75.0f, 1e-3f);
    // An ancestor turned twice while the leaf is not asked in between.
    root->SetLocalEulerAngles({0, 10, 0});
    mid->SetLocalEulerAngles({0, 20, 0});
    // 10 + 20 = 30. Both changes have to arrive, although the leaf was not read between them.
    EXPECT_NEAR(leaf->eulerAngles().y, 30.0f, 1e-3f);
    // The leaf re-parented keeps its world rotation and reads its new chain afterwards.
    leaf->SetParent(root);
    EXPECT_NEAR(leaf->eulerAngles().y, 30.0f, 1e-3f);
    // Under a root turned by 10, a world yaw of 30 leaves the leaf a local yaw of 20. That is what
    // remains when the root goes back to 0.
    root->SetLocalEulerAngles({0, 0, 0});
    EXPECT_NEAR(leaf->eulerAngles().y, 20.0f, 1e-3f);
}

}  // namespace
}  // namespace vm
