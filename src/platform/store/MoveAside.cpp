/*
 * Renames a file and its two companions to names built on one timestamp. MoveAside settles on a
 * free name first, moves the main file, then each companion found, and gives up at the first
 * rename that fails.
 */
#include "platform/store/MoveAside.h"

#include "platform/engine/Log.h"

#include <ctime>
#include <string>

namespace vm {
namespace {

std::string LocalStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    // The text takes 15 characters, as in 20300131-090507, and fits the buffer with its
    // terminator.
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    return std::filesystem::path(file.string() + suffix);
}

bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    if (ec)
        Log::Error("store: cannot rename {} to {}: {}", from.string(), to.string(), ec.message());
    return !ec;
}

}  // namespace

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file) {
    const std::string base = ".corrupt-" + LocalStamp();
    std::filesystem::path target = WithSuffix(file, base);
    // Two moves in the same second share a stamp, and a POSIX rename silently replaces an existing
    // file, so the loop tries -2, -3 and on.
    for (int n = 2; std::filesystem::exists(target); ++n) {
        target = WithSuffix(file, base + "-" + std::to_string(n));
    }
    if (!Rename(file, target)) return std::nullopt;
    for (const char* companion : {"-wal", "-shm"}) {
        const auto from = WithSuffix(file, companion);
        std::error_code ec;
        if (std::filesystem::exists(from, ec) && !Rename(from, WithSuffix(target, companion))) {
            return std::nullopt;
        }
    }
    return target;
}

}  // namespace vm
