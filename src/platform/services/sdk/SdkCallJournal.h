#pragma once
// SdkCallJournal: where the desktop's stand-ins for the attribution, social and app platform
// SDKs write what the game asked of them: one line each to the log (debug level), to a file
// when one is set (the game sets "sdk-calls.log" beside the save) and to memory for tests.
// Lines name the call and its plain values; the callers never pass a key or an id.
// Main thread only, except AppPlatform's continuation, which is why Record locks.

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace vm {

class SdkCallJournal {
  public:
    static SdkCallJournal& Instance();

    // Appends to this file from now on (empty path: none).
    void SetFile(std::filesystem::path path);
    void Record(const std::string& line);
    [[nodiscard]] std::vector<std::string> Lines() const;
    void Clear();

  private:
    mutable std::mutex mutex_;
    std::filesystem::path file_;
    std::vector<std::string> lines_;
};

}  // namespace vm
