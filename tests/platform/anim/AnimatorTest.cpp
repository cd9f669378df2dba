/*
 * Drives an Animator through a small engine scene and checks its states, parameters, events and
 * controller loading. The fixture puts an EventLog beside the Animator on one object, so the
 * events a state fires land in the log together with their game time. Tests set parameters, then
 * either run whole engine frames with Seconds or make one big step with Advance, and compare the
 * state name, the normalized time and the log. Several tests swap the sample controller for one
 * parsed from inline JSON. The loader tests at the end need no engine and look only at returned
 * controllers and error texts.
 */
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerLoader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/store/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace vm {
namespace {

// Records the animation events it receives with the game time they arrived at.
class EventLog : public Component {
  public:
    // Runs parallel to times: entry i of both belongs to the same event, so a test that clears one
    // has to clear the other.
    std::vector<std::string> names;
    std::vector<double> times;
    // Optional hook a test sets to act from inside an event, such as destroying the object or
    // spawning another one. Empty by default.
    std::function<void(const std::string&)> extra;
    // Only the five names bound here are recorded. The lambdas keep the bare pointer n, which
    // stays valid because string literals live as long as the program.
    void Awake() override {
        for (const char* n : {"Attack", "Dead", "Hit", "Start", "Mid"})
            BindAnimationEvent(n, [this, n] {
                names.push_back(n);
                times.push_back(Time::GameTime());
                // Runs last, after both vectors are filled, so the event counts even if the hook
                // destroys the object that owns this log.
                if (extra) extra(n);
            });
    }
};

// The text has to be well-formed JSON, since json::parse throws on a syntax error before the
// loader sees it. Content mistakes come back as a null controller with entries in errors, which
// name the file as inline.json.
AnimatorControllerPtr Parse(const char* text, std::vector<std::string>* errors = nullptr) {
    return ParseAnimatorController(nlohmann::json::parse(text), "inline", "inline.json", errors);
}

// Gives each test a fresh engine with one object named enemy that runs the sample controller.
class AnimatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.AddSystem<AnimationSystem>();
        sample = LoadAnimatorControllerFile(std::string(VM_CONTENT_DIR) + "/anim/sample.json");
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use animator
        // and log without null checks.
        ASSERT_TRUE(sample);
        object = engine.scene().CreateObject("enemy");
        log = &object->AddComponent<EventLog>();
        animator = &object->AddComponent<Animator>();
        animator->SetController(sample);
    }
    // Adding 0.5 before the cast rounds to the nearest frame, where plain truncation could lose
    // one to floating point error. 0.25 s gives 15 frames and 2.9 s gives 174.
    void Seconds(double s) { engine.RunFrames(int(s * 60.0 + 0.5), 1.0 / 60.0); }

    Engine engine;
    AnimatorControllerPtr sample;
    // These three pointers are borrowed from the scene, which owns the object and its components.
    // They dangle once the object is destroyed and a frame has passed.
    GameObject* object = nullptr;
    EventLog* log = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ParameterDefaultsAndDefaultStateAreReadableRightAfterCreation) {
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_FLOAT_EQ(animator->GetFloat("SpeedAttack"), 1.2f);
    EXPECT_FLOAT_EQ(animator->GetFloat("SpeedMove"), 1.0f);
    EXPECT_FALSE(animator->GetBool("Move"));
    animator->SetFloat("SpeedAttack", 0.6f);
    EXPECT_FLOAT_EQ(animator->GetFloat("SpeedAttack"), 0.6f);
    // Rebind puts parameters back to the controller's defaults, so the 0.6 set above becomes 1.2
    // again.
    animator->Rebind();
    EXPECT_FLOAT_EQ(animator->GetFloat("SpeedAttack"), 1.2f);
}

// One row of the cadence test: a value for SpeedAttack, how long to run, and how many hits must
// arrive in that time.
struct CadenceCase {
    float speedAttack;
    double seconds;
    std::size_t events;
};

// Clip time is real time multiplied by SpeedAttack, and a hit falls at 0.5, 1.5, 2.5 and so on. At
// speed 2, 2.9 s cover 5.8 s of clip and six hits; at 0.5, 3.2 s cover 1.6 s and two hits; at 0
// the clip stands still and none arrive.
TEST_F(AnimatorTest, AttackEventsFollowTheSpeedMultiplier) {
    // The attack clip is 1 s long with its hit at 0.5 s.
    for (const CadenceCase c : {CadenceCase{1.0f, 2.9, 3}, CadenceCase{2.0f, 2.9, 6},
                                CadenceCase{0.5f, 3.2, 2}, CadenceCase{0.0f, 2.9, 0}}) {
        // Sends the animator back to its default state, so each case enters Attack from the start
        // of the clip and not from where the previous case left it.
        animator->Rebind();
        animator->SetFloat("SpeedAttack", c.speedAttack);
        animator->SetBool("Attack", true);
        log->names.clear();
        log->times.clear();
        const double start = Time::GameTime();
        Seconds(c.seconds);
        EXPECT_EQ(animator->currentStateName(), "Attack");
        EXPECT_EQ(log->names.size(), c.events) << "SpeedAttack " << c.speedAttack;
        // The empty log at speed 0 is skipped, which also avoids dividing by zero. The tolerance
        // of 1/30 s is two frames, leaving room for the frame in which the transition happens.
        if (!log->times.empty()) {  // the first hit lands half a clip into the state
            EXPECT_NEAR(log->times[0] - start, 0.5 / c.speedAttack, 1.0 / 30.0);
        }
    }
}

// Checks three separate ways to hold an animation: time scale zero, a disabled component and speed
// zero. The hit at 0.5 s must stay outstanding through all of them.
TEST_F(AnimatorTest, NothingAdvancesAtTimeScaleZeroOrWhileDisabled) {
    animator->SetFloat("SpeedAttack", 1.0f);
    animator->SetBool("Attack", true);
    // Stops about halfway to the hit, so an advance during one of the pauses below would show up
    // in normalizedTime or in the log.
    Seconds(0.25);
    const float frozenAt = animator->normalizedTime();
    Time::SetTimeScale(0.0f);
    Seconds(2.0);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), frozenAt);
    // Time runs again before the next check, so that disabling alone has to hold the state.
    Time::SetTimeScale(1.0f);
    animator->SetEnabled(false);
    Seconds(2.0);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), frozenAt);
    // Speed drops to zero before the component is enabled again, otherwise the 2 s that follow
    // would play the clip and fire hits.
    animator->SetSpeed(0.0f);
    animator->SetEnabled(true);
    Seconds(2.0);
    EXPECT_TRUE(log->names.empty());
    animator->SetSpeed(1.0f);
    // About 0.25 s of clip were played before the pauses, so 0.3 s more reach roughly 0.55 and
    // cross the hit exactly once.
    Seconds(0.3);
    EXPECT_EQ(log->names.size(), 1u);
}

// One step of 3.2 s over the 1 s clip crosses the hit at 0.5, 1.5 and 2.5, so three events must
// come out of a single Advance call.
TEST_F(AnimatorTest, ALongFrameFiresEveryPassItCrosses) {
    animator->SetFloat("SpeedAttack", 1.0f);
    animator->SetBool("Attack", true);
    animator->Play("Attack");
    animator->Advance(3.2f);
    EXPECT_EQ(log->names, (std::vector<std::string>{"Attack", "Attack", "Attack"}));
    // Normalized time counts whole passes as well and does not wrap, so it reads 3.2 and not 0.2.
    EXPECT_NEAR(animator->normalizedTime(), 3.2f, 1e-4f);
}

TEST_F(AnimatorTest, TriggersFireTheirTransitionOnceAndAreConsumed) {
    animator->SetBool("Move", true);
    Seconds(0.1);
    EXPECT_EQ(animator->currentStateName(), "Move");
    animator->SetTrigger("Death");
    Seconds(0.1);
    EXPECT_EQ(animator->currentStateName(), "Death");
    // A trigger can be read like a bool, and it reads false once a transition has used it up.
    EXPECT_FALSE(animator->GetBool("Death"));
    Seconds(3.0);  // non-looping: its closing event fires once, the state holds at its end
    EXPECT_EQ(log->names, (std::vector<std::string>{"Dead"}));
    // Without looping the time is held at exactly 1, however long the state goes on.
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.0f);
    // From any state, but not into itself again while set.
    animator->SetTrigger("Death");
    Seconds(0.1);
    EXPECT_EQ(log->names.size(), 1u);
    EXPECT_TRUE(animator->GetBool("Death"));  // unused triggers stay set
}

// Go is set while the state is Work, whose only transition looks at Busy, so nothing uses the
// trigger there and the state must not change.
TEST_F(AnimatorTest, UnusedTriggerWaitsForAStateThatConsumesIt) {
    auto c = Parse(R"({
      "parameters": [{"name": "Go", "type": "trigger"}, {"name": "Busy", "type": "bool"}],
      "states": [{"name": "Idle", "length": 1}, {"name": "Work", "length": 1},
                 {"name": "Done", "length": 1}],
      "transitions": [
        {"from": "Idle", "to": "Work", "conditions": [{"parameter": "Busy", "equals": true}]},
        {"from": "Work", "to": "Idle", "conditions": [{"parameter": "Busy", "equals": false}]},
        {"from": "Idle", "to": "Done", "conditions": [{"parameter": "Go"}]}]})");
    ASSERT_TRUE(c);
    animator->SetController(c);
    animator->SetBool("Busy", true);
    Seconds(0.1);
    animator->SetTrigger("Go");
    Seconds(0.5);
    EXPECT_EQ(animator->currentStateName(), "Work");
    // Go would still be pending here. It has to be cleared before Busy drops, or Idle would pass
    // straight on to Done and the check for Idle would fail.
    animator->ResetTrigger("Go");
    animator->SetBool("Busy", false);
    Seconds(0.1);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    animator->SetTrigger("Go");
    Seconds(0.1);
    EXPECT_EQ(animator->currentStateName(), "Done");
}

// Covers a transition that waits for the end of a clip and two that compare a float against a
// threshold.
TEST_F(AnimatorTest, ExitTimeAndFloatConditionsMoveOnWhenReached) {
    auto c = Parse(R"({
      "parameters": [{"name": "Speed", "type": "float", "default": 0}],
      "defaultState": "Hit",
      "states": [{"name": "Hit", "length": 0.5, "events": [{"time": 0, "function": "Start"}]},
                 {"name": "Idle", "length": 1, "loop": true},
                 {"name": "Run", "length": 1, "loop": true}],
      "transitions": [
        {"from": "Hit", "to": "Idle", "exitTime": 1},
        {"from": "Idle", "to": "Run", "conditions": [{"parameter": "Speed", "greater": 0.1}]},
        {"from": "Run", "to": "Idle", "conditions": [{"parameter": "Speed", "less": 0.1}]}]})");
    ASSERT_TRUE(c);
    animator->SetController(c);
    // 27 frames of the 30 that the 0.5 s clip lasts, so the exit time of 1 is not reached yet. The
    // six frames below carry it past the end.
    Seconds(0.45);
    EXPECT_EQ(animator->currentStateName(), "Hit");
    EXPECT_EQ(log->names, (std::vector<std::string>{"Start"}));  // an event at 0 fires on entry
    Seconds(0.1);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    // Exactly at the threshold neither "greater" nor "less" holds, so the state stays put. Only
    // 0.11 moves it to Run.
    animator->SetFloat("Speed", 0.1f);
    Seconds(0.1);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    animator->SetFloat("Speed", 0.11f);
    Seconds(0.05);
    EXPECT_EQ(animator->currentStateName(), "Run");
    animator->SetFloat("Speed", 0.0f);
    Seconds(0.05);
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, NegativeSpeedPlaysBackwardsAndStillFiresEachPass) {
    auto c = Parse(R"({
      "parameters": [{"name": "Speed", "type": "float", "default": 1}],
      "states": [{"name": "Spin", "length": 1, "loop": true, "speedParameter": "Speed",
                  "events": [{"time": 0.25, "function": "Hit"}]}]})");
    ASSERT_TRUE(c);
    animator->SetController(c);
    Seconds(0.5);
    EXPECT_EQ(log->names.size(), 1u);
    // Turns the speed from 1 to -1 through the state's speedParameter, leaving the animator's own
    // speed alone.
    animator->SetFloat("Speed", -animator->GetFloat("Speed"));
    Seconds(1.5);  // back through 0.25, then -0.75 in the previous pass
    EXPECT_EQ(log->names.size(), 3u);
    // Starting at 0.5 and going back 1.5 ends at -1: time runs below zero without wrapping. The
    // tolerance is a little over one frame.
    EXPECT_NEAR(animator->normalizedTime(), -1.0f, 0.02f);
}

// After each event the animator has to notice that its object was destroyed and stop, even though
// the same Advance call still has passes to play.
TEST_F(AnimatorTest, AHookMayDestroyItsObjectMidAdvance) {
    log->extra = [this](const std::string&) { Destroy(object); };
    animator->SetFloat("SpeedAttack", 1.0f);
    animator->SetBool("Attack", true);
    animator->Play("Attack");
    animator->Advance(3.2f);  // three passes, but the object is gone after the first
    // Reading the log is still possible here because destruction waits for the next frame.
    EXPECT_EQ(log->names.size(), 1u);
    // Taken while the animator still exists, so the frame below can show that the reference turns
    // null when the object goes.
    Ref<Animator> ref(animator);
    engine.Frame(1.0 / 60.0);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Animator::All().empty());
    // Further frames run with the object gone, so a stale pointer kept by the engine would be used
    // here.
    engine.RunFrames(10);
}

// The hook adds an animator while the existing ones are being updated, so the update must cope
// with its list growing.
TEST_F(AnimatorTest, AHookMaySpawnAnimatorsThatStartOnTheNextFrame) {
    Animator* spawned = nullptr;
    // The new object gets no EventLog, so its own Attack events cannot call this hook and spawn
    // more.
    log->extra = [&](const std::string&) {
        auto* o = engine.scene().CreateObject("spawned");
        spawned = &o->AddComponent<Animator>();
        spawned->SetController(sample);
        spawned->Play("Attack");
    };
    animator->SetFloat("SpeedAttack", 1.0f);
    animator->SetBool("Attack", true);
    animator->Play("Attack");
    Seconds(0.6);
    ASSERT_NE(spawned, nullptr);
    // The spawn happens about 0.5 s in, leaving some 0.1 s of play. At the default SpeedAttack of
    // 1.2 that is about 0.12 of the clip, below the limit.
    EXPECT_LT(spawned->normalizedTime(), 0.2f);
    EXPECT_EQ(Animator::All().size(), 2u);
}

TEST_F(AnimatorTest, UnknownNamesAreIgnoredWithAWarning) {
    // Taking the problems also empties the list, so the count at the end covers this test alone.
    Log::TakeCapturedProblems();
    animator->SetBool("Nope", true);
    animator->SetBool("Nope", true);
    animator->Play("Nowhere");
    EXPECT_EQ(animator->currentStateName(), "Idle");
    // Setting Nope twice warns once and playing Nowhere adds the second warning. The state is left
    // as it was.
    EXPECT_EQ(Log::TakeCapturedProblems().size(), 2u);
}

// A controller text with a mistake and a piece of text that one of the reported errors must
// contain.
struct BadController {
    const char* json;
    const char* field;
};

// Each row breaks one rule and expects the path of the offending value, with array positions
// counted from zero. The first row also checks that the file name stands before the path.
TEST(AnimatorControllerLoaderTest, ContentProblemsNameTheFileAndTheField) {
    const BadController cases[] = {
        {R"({"states": [{"name": "A"}]})", "inline.json: /states/0/length: is missing"},
        {R"({"states": [{"name": "A", "length": 0}]})", "/states/0/length: must be above 0"},
        {R"({"states": [{"name": "A", "length": 1, "events": [{"time": 2, "function": "F"}]}]})",
         "/states/0/events/0/time"},
        {R"({"states": [{"name": "A", "length": 1}],
             "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})",
         "/transitions/0/to: \"B\" is not a state"},
        {R"({"states": [{"name": "A", "length": 1}],
             "transitions": [{"from": "Any", "to": "A"}]})",
         "/transitions/0: needs conditions or an exit time"},
        {R"({"parameters": [{"name": "S", "type": "float"}], "states": [{"name": "A", "length": 1}],
             "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "S"}]}]})",
         "/transitions/0/conditions/0: a float condition needs"},
        {R"({"parameters": [{"name": "B", "type": "bool"}],
             "states": [{"name": "A", "length": 1, "speedParameter": "B"}]})",
         "/states/0/speedParameter: \"B\" is not a float parameter"},
        {R"({"parameters": [{"name": "B", "type": "int"}], "states": []})", "/parameters/0/type"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> errors;
        EXPECT_FALSE(Parse(c.json, &errors)) << c.json;
        bool found = false;
        // Looks through all the errors, because one mistake may lead to further messages and their
        // order is not part of the check.
        for (const auto& e : errors) found |= e.find(c.field) != std::string::npos;
        EXPECT_TRUE(found) << c.field << " not in " << (errors.empty() ? "" : errors[0]);
    }
}

TEST(AnimatorControllerLoaderTest, UnreadableFilesAreReportedAndTheLibraryKeepsTheGoodOnes) {
    std::vector<std::string> errors;
    EXPECT_FALSE(LoadAnimatorControllerFile("/nonexistent/x.json", &errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("/nonexistent/x.json"), std::string::npos);
    auto& library = AnimatorControllerLibrary::Global();
    // The library is shared by the whole process. It is cleared here so that Find can only see
    // what this test loaded, and again at the end so nothing is left for other tests.
    library.Clear();
    EXPECT_TRUE(library.LoadDirectory(std::string(VM_CONTENT_DIR) + "/anim"));
    EXPECT_TRUE(library.Find("sample"));
    library.Clear();
}

TEST(AnimatorControllerLoaderTest, ControllersMayCarryCommentsAndBrokenJsonIsPlacedByLine) {
    test::TempDir dir;
    auto write = [&](const char* name, const char* text) {
        // The temporary stream is closed at the end of this statement, so the text is fully on
        // disk before the path is returned to the loader.
        std::ofstream(dir / name) << text;
        return dir / name;
    };
    std::vector<std::string> errors;
    EXPECT_TRUE(LoadAnimatorControllerFile(
        write("commented.json",
              "// a controller with one state\n{\"states\": [{\"name\": \"Idle\", \"length\": 1}]}"),
        &errors))
        << (errors.empty() ? "" : errors[0]);
    EXPECT_FALSE(
        LoadAnimatorControllerFile(write("broken.json", "{\n  \"states\": [\n}"), &errors));
    // The same vector went through both loads, so a size of one also shows that the commented file
    // reported nothing.
    ASSERT_EQ(errors.size(), 1u);
    // The closing brace that breaks the array stands on the third line of the text.
    EXPECT_NE(errors[0].find("broken.json: line 3"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace vm
