#pragma once
// Where the save file lives. First match wins:
//  1. the path given on the command line (`cliPath`);
//  2. the environment variable VAULTMIRE_SAVE_PATH;
//  3. $XDG_DATA_HOME/vaultmire/save.db (only an absolute XDG_DATA_HOME counts);
//  4. $HOME/.local/share/vaultmire/save.db (HOME from the password database if unset);
//  5. ./vaultmire/save.db as a last resort.
// Empty values count as unset. The path is not checked or created here.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace vm {

// The save's own file name: the one the game gives the save it makes.
inline constexpr const char* kSaveFileName = "save.db";

// Looks up an environment variable; nullopt when unset. Tests pass a fake.
using EnvLookup = std::function<std::optional<std::string>(const char* name)>;

[[nodiscard]] std::optional<std::string> ProcessEnv(const char* name);

[[nodiscard]] std::filesystem::path ResolveStorePath(
    const std::optional<std::filesystem::path>& cliPath, const EnvLookup& env = ProcessEnv);

}  // namespace vm
