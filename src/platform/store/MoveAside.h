#pragma once
// Puts an unreadable save out of the way without destroying it, so it can be looked at later.

#include <filesystem>
#include <optional>

namespace vm {

// Renames `file` to "<file>.corrupt-<yyyymmdd-hhmmss>" (with "-2", "-3"... if that name is
// taken) and its SQLite companions "<file>-wal" and "<file>-shm" to the same name plus "-wal"
// and "-shm", so the pair stays readable together. Returns the new name of `file`, or nullopt
// if any rename failed (a stale -wal left beside a fresh file would be replayed into it).
[[nodiscard]] std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file);

}  // namespace vm
