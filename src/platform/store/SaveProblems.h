#pragma once
// Saves that did not reach the disk this session: a failed commit, or no save file at all (the
// game plays on a memory store). The player is told once, at the first problem, through the
// notice the app installs (the terminal now, the menu once it has a place for it); a headless
// run ends with a failure code when any save failed. Main thread only.

#include <functional>
#include <string>

namespace vm {

class SaveProblems {
  public:
    using Notice = std::function<void(const std::string& message)>;

    // Called once, with the first problem's message. Null: nobody is told (tests).
    static void SetNotice(Notice notice);
    // Counts a problem and tells the player if it is the session's first.
    static void Report(const std::string& message);
    [[nodiscard]] static int Count();
    // Forgets the problems so far (tests; a new session in the same process).
    static void Reset();
};

}  // namespace vm
