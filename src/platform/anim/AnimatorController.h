#pragma once
// AnimatorController: the shared, read-only description of one animation state machine, as
// the content files in content/anim/ describe it. Many Animators share one controller; each
// Animator keeps its own parameter values and current state.
//
// Times: a state's clip `length` is in seconds; event times are seconds into the clip,
// within [0, length]. Exit times are normalised (1 = the end of the first pass).

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

enum class AnimParamType { Bool, Float, Trigger };

struct AnimParameter {
    std::string name;
    AnimParamType type = AnimParamType::Bool;
    float defaultValue = 0.0f;  // bools and triggers: 0 or 1
};

// A key frame that calls the hook `function` on the object's components.
struct AnimEvent {
    float time = 0.0f;  // seconds into the clip
    std::string function;
};

struct AnimState {
    std::string name;
    float length = 1.0f;  // seconds, > 0
    bool loop = false;
    float speed = 1.0f;          // the state's own rate
    std::string speedParameter;  // optional float parameter multiplying the rate
    int speedParameterIndex = -1;
    std::vector<AnimEvent> events;  // sorted by time
};

enum class AnimConditionMode { IsTrue, IsFalse, Greater, Less, Trigger };

struct AnimCondition {
    int parameter = -1;
    AnimConditionMode mode = AnimConditionMode::IsTrue;
    float threshold = 0.0f;
};

inline constexpr int kAnyState = -1;

struct AnimTransition {
    int from = kAnyState;  // a state index, or kAnyState
    int to = 0;
    std::vector<AnimCondition> conditions;  // all must hold
    std::optional<float> exitTime;          // normalised time the state must have reached
    // Only for transitions from any state: whether it may re-enter the current state.
    bool canTransitionToSelf = false;
};

class AnimatorController {
  public:
    std::string id;  // e.g. "hero" for content/anim/hero.json
    std::vector<AnimParameter> parameters;
    std::vector<AnimState> states;
    std::vector<AnimTransition> transitions;
    int defaultState = 0;

    // -1 when absent.
    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;

    // Transitions from any state, then those leaving `state`, each in file order.
    const std::vector<int>& AnyStateTransitions() const { return anyTransitions_; }
    const std::vector<int>& TransitionsFrom(int state) const { return fromState_[state]; }

    // Sorts events and builds the transition indexes; call once the fields are filled.
    void Finish();

  private:
    std::vector<int> anyTransitions_;
    std::vector<std::vector<int>> fromState_;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace vm
