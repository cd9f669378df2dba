#pragma once
// Animator: plays one AnimatorController on its object. Parameters (bool, float, trigger)
// steer the transitions; states can also be played directly by name. Clip events call the
// animation-event hooks that the object's components bind (Component::BindAnimationEvent).
//
// Timing, as AnimationSystem drives it once per frame on game time:
//   - a state's time advances by dt x speed x state speed x its speed parameter (negative
//     plays backwards); looping states wrap, the others hold at their ends;
//   - each event fires once per pass of its key frame, so its cadence follows the speed; a
//     long frame that crosses several passes fires each of them, in order; entering a state
//     includes its start (an event at time 0 fires on the first advance);
//   - no time passes (and no event fires) at dt 0, at speed 0, or while the Animator is
//     disabled or its object inactive (a disabled controller freezes where it is);
//   - per frame: one transition is checked before time advances, and if none fired, once
//     after (so exit times take effect in the frame they are reached); at most one fires.
//     A fired transition consumes the triggers its conditions name; unused triggers stay set.
// Event hooks may spawn objects, change parameters, play states or destroy the object (this
// one included): once the object is being destroyed, the Animator disabled or the state
// changed by a hook, no further events of that advance fire.
//
// Unknown parameter or state names are logged once per Animator and otherwise ignored.

#include "platform/anim/AnimatorController.h"
#include "platform/engine/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace vm {

class Animator : public Component {
  public:
    // Binds a controller: parameters take their defaults and the default state starts.
    void SetController(AnimatorControllerPtr controller);
    const AnimatorControllerPtr& controller() const { return controller_; }

    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    // The current value; false / 0 for unknown names.
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // Enters the state at `normalizedTime` (0 = its start), whatever the current state.
    void Play(std::string_view stateName, float normalizedTime = 0.0f);
    // Parameters back to their defaults, the default state from its start.
    void Rebind();

    // "" without a controller.
    const std::string& currentStateName() const;
    bool IsInState(std::string_view name) const { return currentStateName() == name; }
    // Time in the current state in clip lengths, counting passes: 2.25 is a quarter into the
    // third pass of a looping state. Non-looping states stay within [0, 1].
    float normalizedTime() const;
    // The same in seconds.
    float stateTime() const { return float(time_); }

    // Overall playback rate (1 = as authored).
    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    // Advances by `dt` game seconds; AnimationSystem calls it once per frame.
    void Advance(float dt);

    void Awake() override;
    void OnDestroy() override;

    // Every Animator that exists (woken, not yet destroyed), in creation order.
    static const std::vector<Animator*>& All();

  private:
    int ParameterIndex(std::string_view name, AnimParamType type) const;
    void EnterState(int state, float normalizedTime);
    bool TryTransition();
    bool ConditionsHold(const AnimTransition& t) const;
    bool ExitTimeReached(const AnimTransition& t) const;
    float StateRate() const;
    void AdvanceTime(double delta);
    // Fires one event; false when the rest of the advance must stop.
    bool Fire(const AnimEvent& event, double atTime);
    void WarnOnce(std::string_view what, std::string_view name) const;

    AnimatorControllerPtr controller_;
    std::vector<float> values_;  // per parameter: bools and triggers as 0 / 1
    int state_ = -1;
    double time_ = 0.0;        // seconds into the current state, counting passes
    bool atEntry_ = false;     // the next advance includes the state's start time
    unsigned generation_ = 0;  // bumps on every state entry, to spot hooks that change it
    float speed_ = 1.0f;
    mutable std::vector<std::string> warned_;
};

}  // namespace vm
