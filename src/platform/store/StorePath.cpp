/*
 * Picks the save's path by trying sources in order and returning at the first usable value.
 * Environment reads go through the lookup passed in, while the password database is asked
 * directly, and only when HOME yields nothing.
 */
#include "platform/store/StorePath.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace vm {
namespace {

std::optional<std::string> NonEmpty(const EnvLookup& env, const char* name) {
    auto value = env(name);
    if (value && value->empty()) return std::nullopt;
    return value;
}

std::optional<std::string> HomeFromPasswordDatabase() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system states no limit, hence the fixed size.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir || !*found->pw_dir) {
        return std::nullopt;
    }
    // pw_dir points into buffer, so the text is copied before the buffer goes.
    return std::string(found->pw_dir);
}

}  // namespace

std::optional<std::string> ProcessEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

std::filesystem::path ResolveStorePath(const std::optional<std::filesystem::path>& cliPath,
                                       const EnvLookup& env) {
    if (cliPath && !cliPath->empty()) return *cliPath;
    if (auto path = NonEmpty(env, "VAULTMIRE_SAVE_PATH")) return *path;

    const std::filesystem::path inData = std::filesystem::path("vaultmire") / kSaveFileName;
    // A relative value such as "data" fails the second test and falls through to HOME.
    if (auto xdg = NonEmpty(env, "XDG_DATA_HOME");
        xdg && std::filesystem::path(*xdg).is_absolute()) {
        return std::filesystem::path(*xdg) / inData;
    }
    auto home = NonEmpty(env, "HOME");
    if (!home) home = HomeFromPasswordDatabase();
    if (home) return std::filesystem::path(*home) / ".local" / "share" / inData;
    return inData;
}

}  // namespace vm
