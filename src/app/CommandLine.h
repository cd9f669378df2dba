#pragma once
// The game's command line: every flag, and the checks that refuse a value the game cannot honour
// (with a message naming the flag) before anything starts.

#include "app/AppOptions.h"

#include <optional>

namespace vm {

// Window sizes the game accepts, in points: below this nothing of the game fits, above it no GL
// driver we know makes a framebuffer.
inline constexpr int kMinWindowSize = 64;
inline constexpr int kMaxWindowSize = 16384;

// Fills `options` from the command line. Nullopt to go on; else the process's exit code (0 after
// --help, non-zero with the reason on stderr for a value that is refused).
[[nodiscard]] std::optional<int> ParseCommandLine(int argc, char** argv, AppOptions& options);

}  // namespace vm
