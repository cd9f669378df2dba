#pragma once
// What stands at the save's path before the store opens it, so that nothing the player did not
// make the game's save is ever replaced or moved: a folder or a device is refused, a file the
// game cannot read and write is left alone, and a file that is not a database is moved aside
// only when it carries the save's own name (the game made it and it got damaged).

#include <filesystem>
#include <string>

namespace vm {

enum class SaveFileKind {
    Missing,       // nothing there yet: the store creates the save
    Database,      // a SQLite file (or an empty file, which SQLite takes as one)
    NotADatabase,  // a regular file with other bytes
    NotAFile,      // a folder, a device, a pipe...
    NoAccess,      // there, but this user cannot read and write it (or reach it)
};

struct SaveFileLook {
    SaveFileKind kind = SaveFileKind::Missing;
    std::string why;  // for NoAccess: the system's reason
};

// Looks without changing anything: no file is created, opened for writing or moved.
[[nodiscard]] SaveFileLook LookAtSaveFile(const std::filesystem::path& path);

}  // namespace vm
