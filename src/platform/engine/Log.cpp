/*
 * Routes the game's log lines through one shared spdlog logger, built with console output on first
 * use and replaced by Init. Every logger made here also feeds the same capture sink, so problems
 * recorded before Init can still be taken after it.
 */
#include "platform/engine/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <memory>
#include <mutex>

namespace vm {
namespace {

// Keeps warnings and errors so tests can assert on what was reported.
class CaptureSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    // Called from outside the logging path, so it takes the sink's mutex itself. The exchange
    // leaves an empty list for the next call.
    std::vector<std::string> Take() {
        std::lock_guard lock(mutex_);
        return std::exchange(lines_, {});
    }

protected:
    // base_sink calls this with mutex_ already held; locking it again here would deadlock.
    void sink_it_(const spdlog::details::log_msg& msg) override {
        if (msg.level < spdlog::level::warn) return;
        // Past 1000 lines new ones are dropped until Take empties the list. The payload is only a
        // view into the message, so its text is copied.
        if (lines_.size() < 1000) lines_.emplace_back(msg.payload.data(), msg.payload.size());
    }
    void flush_() override {}

private:
    std::vector<std::string> lines_;
};

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return spdlog::level::debug;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
        case LogLevel::Off: return spdlog::level::off;
    }
    return spdlog::level::debug;
}

std::shared_ptr<CaptureSink>& Capture() {
    static auto sink = std::make_shared<CaptureSink>();
    return sink;
}

std::shared_ptr<spdlog::logger>& Instance() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        auto l = std::make_shared<spdlog::logger>("vaultmire",
                                                  spdlog::sinks_init_list{console, Capture()});
        l->set_level(spdlog::level::debug);
        l->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        return l;
    }();
    return logger;
}

}  // namespace

void Log::Init(const LogOptions& options) {
    std::vector<spdlog::sink_ptr> sinks{Capture()};
    if (options.console) sinks.push_back(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    if (!options.filePath.empty()) {
        // The new logger is not in place yet, so a failure to open the file is reported through
        // the previous one, and also captured.
        try {
            sinks.push_back(
                std::make_shared<spdlog::sinks::basic_file_sink_mt>(options.filePath, true));
        } catch (const spdlog::spdlog_ex& e) {
            // A log file we cannot open is not worth stopping the game for.
            Instance()->warn("cannot open log file {}: {}", options.filePath, e.what());
        }
    }
    auto l = std::make_shared<spdlog::logger>("vaultmire", sinks.begin(), sinks.end());
    l->set_level(ToSpd(options.level));
    l->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    Instance() = l;
}

// The logger filters by level before its sinks see a line, so at Error or Off warnings are not
// captured either.
void Log::SetLevel(LogLevel level) { Instance()->set_level(ToSpd(level)); }
void Log::Flush() { Instance()->flush(); }
std::vector<std::string> Log::TakeCapturedProblems() { return Capture()->Take(); }
spdlog::logger& Log::Logger() { return *Instance(); }

}  // namespace vm
