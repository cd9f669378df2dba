// A damaged write-ahead log loses the last saves without a word from SQLite: the store says so.

#include "TempDir.h"
#include "platform/engine/Log.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/WalCheck.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace vm {
namespace {

namespace fs = std::filesystem;

// Saves the levels 1 to 5 one save each and dies without closing, so the log stays beside the
// file with every commit in it.
void SaveFiveLevelsAndDie(const fs::path& path) {
    const pid_t child = fork();
    if (child == 0) {
        auto store = SqliteStore::Open(path);
        if (!store) _exit(2);
        for (int level = 1; level <= 5; ++level) {
            store->SetInt("OpennedLevelDung", level);
            if (!store->Save()) _exit(3);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

void FlipByteNearTheEnd(const fs::path& file) {
    std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
    f.seekg(-100, std::ios::end);
    char c = 0;
    f.read(&c, 1);
    f.seekp(-100, std::ios::end);
    c = char(c ^ 0x5a);
    f.write(&c, 1);
}

bool Warned(const std::vector<std::string>& lines) {
    return std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("last moments of play") != std::string::npos;
    });
}

TEST(WalDamage, AWholeLogIsReplayedInSilence) {
    test::TempDir dir;
    const fs::path path = dir / "save.db";
    SaveFiveLevelsAndDie(path);
    EXPECT_FALSE(FindWalDamage(path.string() + "-wal"));
    (void)Log::TakeCapturedProblems();
    EXPECT_EQ(SqliteStore::Open(path)->GetInt("OpennedLevelDung"), 5);
    EXPECT_FALSE(Warned(Log::TakeCapturedProblems()));
}

TEST(WalDamage, ADamagedLastFrameIsReportedAsLostMomentsOfPlay) {
    test::TempDir dir;
    const fs::path path = dir / "save.db";
    SaveFiveLevelsAndDie(path);
    FlipByteNearTheEnd(path.string() + "-wal");
    EXPECT_TRUE(FindWalDamage(path.string() + "-wal"));
    (void)Log::TakeCapturedProblems();
    auto store = SqliteStore::Open(path);
    ASSERT_NE(store, nullptr);
    EXPECT_LT(store->GetInt("OpennedLevelDung"), 5) << "SQLite dropped the damaged commit";
    EXPECT_TRUE(Warned(Log::TakeCapturedProblems()));
}

}  // namespace
}  // namespace vm
