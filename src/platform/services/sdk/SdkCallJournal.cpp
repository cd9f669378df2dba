/*
 * Sends each recorded line to the log, to a bounded list in memory and, when a path is set, to a
 * file. One mutex guards the list and the path.
 */
#include "platform/services/sdk/SdkCallJournal.h"

#include "platform/engine/Log.h"

#include <fstream>

namespace vm {

namespace {
// Tests and long sessions keep only the newest lines in memory.
constexpr std::size_t kKeptLines = 1000;
}  // namespace

SdkCallJournal& SdkCallJournal::Instance() {
    static SdkCallJournal journal;
    return journal;
}

void SdkCallJournal::SetFile(std::filesystem::path path) {
    std::lock_guard lock(mutex_);
    file_ = std::move(path);
}

void SdkCallJournal::Record(const std::string& line) {
    Log::Debug("SDK: {}", line);
    std::lock_guard lock(mutex_);
    // Dropping the oldest line before adding keeps the list at 1000 at most.
    if (lines_.size() >= kKeptLines) lines_.erase(lines_.begin());
    lines_.push_back(line);
    if (file_.empty()) return;
    // Opened and closed for each line, so a line is handed to the system before Record returns. A
    // file that cannot be opened is skipped.
    std::ofstream out(file_, std::ios::app);
    if (out) out << line << '\n';
}

std::vector<std::string> SdkCallJournal::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

void SdkCallJournal::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace vm
