#pragma once
// Whether the save's write-ahead log holds commits that SQLite will drop when it opens the file.
// SQLite replays a log only up to its first damaged frame and drops the rest without a word, so
// a damaged log means the last saves before the game stopped are gone. Frames left over from an
// earlier round of the log (another salt) are normal and not counted.

#include <filesystem>
#include <optional>
#include <string>

namespace vm {

// Nullopt when the log is missing, empty or whole; else what is damaged ("frame 12 of 40").
[[nodiscard]] std::optional<std::string> FindWalDamage(const std::filesystem::path& wal);

}  // namespace vm
