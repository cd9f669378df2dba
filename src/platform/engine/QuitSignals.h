#pragma once
// SIGTERM, SIGINT and SIGHUP: the system (or the player at a terminal) asks the game to go away.
// The handler only notes which signal came; the frame loop reads it, saves and quits within a
// frame, windowed or headless. A second signal of the same kind ends the process at once (the
// handler is reset after the first), so a game stuck in a frame can still be stopped.

namespace vm {

class QuitSignals {
  public:
    // Installs the handlers, replacing any (SDL's own included). Call once, at start-up.
    static void Install();
    // The last signal noted, or 0.
    [[nodiscard]] static int Received();
    // Forgets a noted signal (tests).
    static void Clear();
};

}  // namespace vm
