/*
 * Names a folder under the system's temporary directory after the process id and the running test,
 * empties it on construction and deletes it on destruction. Two instances alive in one test would
 * share the folder, and the second would wipe the first one's files.
 */
#pragma once
// A fresh folder per test, removed afterwards.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace vm::test {

class TempDir {
  public:
    TempDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("vm_store_") + std::to_string(getpid()) + "_" +
                           (info ? std::string(info->test_suite_name()) + "_" + info->name() : "");
        // Typed suites have names such as StoreBehaviour/0, whose slash would otherwise create
        // nested folders.
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        path_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        // With an error code remove_all reports failure quietly; an exception leaving a destructor
        // would end the process.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

}  // namespace vm::test
