/*
 * Resolves names to indexes by linear search, first match winning, and prepares the lookup data
 * that Animators read each frame. Finish must run after the last change to states, parameters or
 * transitions, since TransitionsFrom indexes a table sized there.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>

namespace vm {

int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return int(i);
    return -1;
}

int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return int(i);
    return -1;
}

void AnimatorController::Finish() {
    for (auto& s : states) {
        // The stable sort keeps events with equal times in file order, which is their forward
        // firing order.
        std::stable_sort(s.events.begin(), s.events.end(),
                         [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; });
        s.speedParameterIndex = s.speedParameter.empty() ? -1 : FindParameter(s.speedParameter);
    }
    anyTransitions_.clear();
    fromState_.assign(states.size(), {});
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        const int from = transitions[i].from;
        if (from == kAnyState)
            anyTransitions_.push_back(int(i));
        else if (from >= 0 && from < int(states.size()))
            fromState_[from].push_back(int(i));
    }
}

}  // namespace vm
