/*
 * Keeps named actions in a plain list searched by exact name, in the order they were first
 * registered, and runs them on request. The console can be open only while it is enabled.
 */
#include "platform/services/debug/DebugConsole.h"

#include "platform/engine/Log.h"

#include <algorithm>

namespace vm {

DebugConsole& DebugConsole::Instance() {
    static DebugConsole console;
    return console;
}

void DebugConsole::RegisterAction(std::string name, Action action) {
    for (Entry& entry : actions_)
        if (entry.name == name) {
            entry.action = std::move(action);
            return;
        }
    actions_.push_back({std::move(name), std::move(action)});
}

void DebugConsole::UnregisterAction(std::string_view name) {
    std::erase_if(actions_, [&](const Entry& e) { return e.name == name; });
}

bool DebugConsole::Run(std::string_view name) {
    for (const Entry& entry : actions_)
        if (entry.name == name) {
            Log::Debug("debug console: {}", name);
            // A copy: the action may register or remove actions.
            const Action action = entry.action;
            // An entry without a call still counts as found, so Run returns true. After the call
            // neither entry nor name is used, since the action may have changed the list.
            if (action) action();
            return true;
        }
    Log::Warning("debug console: no action named \"{}\"", name);
    return false;
}

void DebugConsole::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // Disabling closes the console too, and enabling it again does not reopen it.
    if (!enabled_) open_ = false;
}

}  // namespace vm
