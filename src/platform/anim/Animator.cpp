/*
 * Runs one animation state machine per Animator: parameter values steer transitions, time moves
 * through the current state, and clip events call hooks on the object. Advance drives a frame: it
 * tries a transition, moves time with AdvanceTime, which calls Fire for each event crossed, and
 * may try a transition again. EnterState is the single way into a state, for transitions, Play and
 * Rebind alike. Hooks run in the middle of an advance and may change anything, so generation_ is
 * raised on each entry and compared after each hook. Values are floats indexed like the
 * controller's parameters, so both must change together.
 */
#include "platform/anim/Animator.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/InstanceList.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <cmath>

namespace vm {
namespace {

// Passes of a looping clip one advance may fire events for; a longer stall skips the oldest.
constexpr double kMaxPassesPerAdvance = 256.0;

// currentStateName returns a reference, so the empty name needs storage that outlives the call.
const std::string kNoState;

}  // namespace

const std::vector<Animator*>& Animator::All() {
    return InstanceList<Animator>::All();
}

void Animator::Awake() {
    InstanceList<Animator>::Add(this);
}

void Animator::OnDestroy() {
    InstanceList<Animator>::Remove(this);
}

void Animator::SetController(AnimatorControllerPtr controller) {
    controller_ = std::move(controller);
    warned_.clear();
    Rebind();
}

// Triggers start unset whatever default the controller holds. The generation rises before the null
// check, so a hook that unbinds the controller also stops the events of the running advance.
void Animator::Rebind() {
    values_.clear();
    state_ = -1;
    time_ = 0.0;
    ++generation_;
    if (!controller_) return;
    for (const auto& p : controller_->parameters)
        values_.push_back(p.type == AnimParamType::Trigger ? 0.0f : p.defaultValue);
    if (!controller_->states.empty()) EnterState(controller_->defaultState, 0.0f);
}

// The key joins kind and name, so a missing state and a missing trigger of the same name are
// logged separately. SetController clears the list, so a new controller is reported afresh.
void Animator::WarnOnce(std::string_view what, std::string_view name) const {
    std::string key = std::string(what) + ":" + std::string(name);
    if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
    warned_.push_back(key);
    Log::Warning("Animator on '{}': controller '{}' has no {} \"{}\"", gameObject().name(),
                 controller_ ? controller_->id : std::string("(none)"), what, name);
}

// A Bool request also accepts a trigger, so SetBool and GetBool work on triggers. The reverse is
// refused: SetTrigger on a bool logs a warning and changes nothing.
int Animator::ParameterIndex(std::string_view name, AnimParamType type) const {
    const int index = controller_ ? controller_->FindParameter(name) : -1;
    if (index >= 0) {
        const AnimParamType actual = controller_->parameters[index].type;
        const bool boolLike = type == AnimParamType::Bool && actual == AnimParamType::Trigger;
        if (actual == type || boolLike) return index;
    }
    const char* kind = type == AnimParamType::Float  ? "float parameter"
                       : type == AnimParamType::Bool ? "bool parameter"
                                                     : "trigger";
    WarnOnce(kind, name);
    return -1;
}

void Animator::SetBool(std::string_view name, bool value) {
    const int i = ParameterIndex(name, AnimParamType::Bool);
    if (i >= 0) values_[i] = value ? 1.0f : 0.0f;
}

void Animator::SetFloat(std::string_view name, float value) {
    const int i = ParameterIndex(name, AnimParamType::Float);
    if (i >= 0) values_[i] = value;
}

void Animator::SetTrigger(std::string_view name) {
    const int i = ParameterIndex(name, AnimParamType::Trigger);
    if (i >= 0) values_[i] = 1.0f;
}

void Animator::ResetTrigger(std::string_view name) {
    const int i = ParameterIndex(name, AnimParamType::Trigger);
    if (i >= 0) values_[i] = 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
    const int i = ParameterIndex(name, AnimParamType::Bool);
    return i >= 0 && values_[i] != 0.0f;
}

float Animator::GetFloat(std::string_view name) const {
    const int i = ParameterIndex(name, AnimParamType::Float);
    return i >= 0 ? values_[i] : 0.0f;
}

bool Animator::HasParameter(std::string_view name) const {
    return controller_ && controller_->FindParameter(name) >= 0;
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    const int state = controller_ ? controller_->FindState(stateName) : -1;
    if (state < 0) {
        WarnOnce("state", stateName);
        return;
    }
    EnterState(state, normalizedTime);
}

const std::string& Animator::currentStateName() const {
    return state_ >= 0 ? controller_->states[state_].name : kNoState;
}

float Animator::normalizedTime() const {
    return state_ >= 0 ? float(time_ / controller_->states[state_].length) : 0.0f;
}

// Starts at a fraction of the clip: 0.25 of a 2 s clip is 0.5 s. A looping state may start beyond
// its first pass, while the others are clamped to the clip.
void Animator::EnterState(int state, float normalizedTime) {
    state_ = state;
    const AnimState& s = controller_->states[state];
    time_ = double(normalizedTime) * s.length;
    if (!s.loop) time_ = std::clamp(time_, 0.0, double(s.length));
    atEntry_ = true;
    ++generation_;
}

float Animator::StateRate() const {
    const AnimState& s = controller_->states[state_];
    const float parameter = s.speedParameterIndex >= 0 ? values_[s.speedParameterIndex] : 1.0f;
    return speed_ * s.speed * parameter;
}

bool Animator::ConditionsHold(const AnimTransition& t) const {
    for (const auto& c : t.conditions) {
        const float v = values_[c.parameter];
        switch (c.mode) {
            case AnimConditionMode::IsTrue:
            case AnimConditionMode::Trigger:
                if (v == 0.0f) return false;
                break;
            case AnimConditionMode::IsFalse:
                if (v != 0.0f) return false;
                break;
            case AnimConditionMode::Greater:
                if (!(v > c.threshold)) return false;
                break;
            case AnimConditionMode::Less:
                if (!(v < c.threshold)) return false;
                break;
        }
    }
    return true;
}

// The small tolerance lets a time that rounding left just short of the exit time count as reached.
bool Animator::ExitTimeReached(const AnimTransition& t) const {
    return !t.exitTime || double(normalizedTime()) + 1e-6 >= double(*t.exitTime);
}

// Takes the first transition that passes, any-state ones before the state's own, so file order is
// priority within each group.
bool Animator::TryTransition() {
    const AnimatorController& c = *controller_;
    auto take = [&](int index) {
        const AnimTransition& t = c.transitions[index];
        if (!ExitTimeReached(t) || !ConditionsHold(t)) return false;
        // Triggers are cleared once the whole transition has passed, so a failed check leaves them
        // set for a later one.
        for (const auto& cond : t.conditions)
            if (cond.mode == AnimConditionMode::Trigger) values_[cond.parameter] = 0.0f;
        EnterState(t.to, 0.0f);
        return true;
    };
    for (int i : c.AnyStateTransitions()) {
        const AnimTransition& t = c.transitions[i];
        // Without this, an any-state transition whose conditions stay true would restart its own
        // target on each check.
        if (t.to == state_ && !t.canTransitionToSelf) continue;
        if (take(i)) return true;
    }
    for (int i : c.TransitionsFrom(state_))
        if (take(i)) return true;
    return false;
}

// Sets the clock to the event's own time first, so a hook that reads stateTime sees the key frame
// and not the end of the frame.
bool Animator::Fire(const AnimEvent& event, double atTime) {
    const unsigned generation = generation_;
    time_ = atTime;
    gameObject().SendAnimationEvent(event.function);
    return generation == generation_ && !IsDestroyed() && !gameObject().IsDestroying() &&
           IsActiveAndEnabled();
}

void Animator::AdvanceTime(double delta) {
    const AnimState& s = controller_->states[state_];
    const double length = s.length;
    const double from = time_;
    double to = from + delta;
    if (!s.loop) to = std::clamp(to, 0.0, length);
    const bool includeStart = atEntry_;
    // Cleared before any hook runs, because a hook that enters a state sets it again for that
    // state's first advance.
    atEntry_ = false;
    if (s.events.empty() || (to == from && !includeStart)) {
        time_ = to;
        return;
    }
    // An event fires when its time in some pass k (k x length + time) lies in the stretch
    // just played: (from, to] forwards, [to, from) backwards; the entry includes `from`.
    if (delta > 0.0) {
        // With length 1, from 0.9, to 2.3 and an event at 0.5, passes 0 to 2 are tried: 0.5 is
        // already past, 1.5 fires, 2.5 is not reached yet.
        double first = s.loop ? std::floor(from / length) : 0.0;
        const double last = s.loop ? std::floor(to / length) : 0.0;
        first = std::max(first, last - kMaxPassesPerAdvance);
        for (double k = first; k <= last; k += 1.0) {
            for (const auto& e : s.events) {
                const double at = k * length + e.time;
                const bool inside = (at > from || (includeStart && at == from)) && at <= to;
                // On a stop, time_ is left alone: it may already belong to a state the hook
                // entered.
                if (inside && !Fire(e, at)) return;
            }
        }
    } else {
        double first = s.loop ? std::floor(from / length) : 0.0;
        const double last = s.loop ? std::floor(to / length) : 0.0;
        first = std::min(first, last + kMaxPassesPerAdvance);
        for (double k = first; k >= last; k -= 1.0) {
            // Backwards, later events come first. With length 1, from 1.2 to 0.4 and events at 0.1
            // and 0.5, the firing order is 1.1, then 0.5.
            for (auto it = s.events.rbegin(); it != s.events.rend(); ++it) {
                const double at = k * length + it->time;
                const bool inside = (at < from || (includeStart && at == from)) && at >= to;
                if (inside && !Fire(*it, at)) return;
            }
        }
    }
    time_ = to;
}

void Animator::Advance(float dt) {
    if (!controller_ || state_ < 0 || dt <= 0.0f) return;
    // AdvanceTime holds references into the controller while hooks run, so this copy keeps it
    // alive until the advance ends.
    const AnimatorControllerPtr keep = controller_;  // a hook may swap the controller
    const bool moved = TryTransition();
    const float rate = StateRate();
    if (rate != 0.0f) AdvanceTime(double(dt) * double(rate));
    // The second check is skipped if a transition already fired, or if a hook swapped the
    // controller or destroyed or disabled the Animator.
    if (!moved && controller_ == keep && !IsDestroyed() && !gameObject().IsDestroying() &&
        IsActiveAndEnabled())
        TryTransition();
}

}  // namespace vm
