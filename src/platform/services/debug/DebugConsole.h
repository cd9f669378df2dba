#pragma once
// DebugConsole: the developer overlay's list of named actions. Game code registers actions
// (a name and a call); the desktop draws the list over the game, when the console is enabled
// (the --dev flag or a debug build) and opened (its key or a three-finger tap), and runs the
// one pressed. Headless, or from tests, an action runs by its name.
//
//   DebugConsole::Instance().RegisterAction("Get 1K Gem", [] { ... });
//   DebugConsole::Instance().Run("Get 1K Gem");
//
// Main thread only.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

class DebugConsole {
  public:
    using Action = std::function<void()>;
    struct Entry {
        std::string name;
        Action action;
    };

    static DebugConsole& Instance();

    // Adds an action at the end of the list; a name already there gets the new call in place.
    void RegisterAction(std::string name, Action action);
    void UnregisterAction(std::string_view name);
    // Runs the action of that name; false (with a warning) when there is none.
    bool Run(std::string_view name);
    [[nodiscard]] const std::vector<Entry>& Actions() const { return actions_; }

    // Whether the console may show at all (the --dev flag or a debug build).
    void SetEnabled(bool enabled);
    [[nodiscard]] bool IsEnabled() const { return enabled_; }
    // Shown over the game; opening does nothing while the console is not enabled.
    void SetOpen(bool open) { open_ = enabled_ && open; }
    void Toggle() { SetOpen(!open_); }
    [[nodiscard]] bool IsOpen() const { return open_; }

  private:
    std::vector<Entry> actions_;
    bool enabled_ = false;
    bool open_ = false;
};

}  // namespace vm
