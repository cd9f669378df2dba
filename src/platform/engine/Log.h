#pragma once
// The game's log: console and (once Init names one) a file, through spdlog.
// Thread-safe: service continuations may log from worker threads.

#include <spdlog/spdlog.h>

#include <string>

namespace vm {

enum class LogLevel { Debug, Warning, Error, Off };

struct LogOptions {
    std::string filePath;  // empty: console only
    LogLevel level = LogLevel::Debug;
    bool console = true;
};

class Log {
public:
    // Replaces the sinks. Safe to call again (tests do).
    static void Init(const LogOptions& options);
    static void SetLevel(LogLevel level);

    template <class... A>
    static void Debug(spdlog::format_string_t<A...> fmt, A&&... args) {
        Logger().debug(fmt, std::forward<A>(args)...);
    }
    template <class... A>
    static void Warning(spdlog::format_string_t<A...> fmt, A&&... args) {
        Logger().warn(fmt, std::forward<A>(args)...);
    }
    template <class... A>
    static void Error(spdlog::format_string_t<A...> fmt, A&&... args) {
        Logger().error(fmt, std::forward<A>(args)...);
    }
    static void Flush();

    // Test hook: every line logged at warning level or above since the last call.
    static std::vector<std::string> TakeCapturedProblems();

private:
    static spdlog::logger& Logger();
};

}  // namespace vm
