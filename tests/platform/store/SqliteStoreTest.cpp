// What only the file store does: survive restarts and crashes, recover from a bad file, retry a
// failed save, and leave nothing behind after deleting everything.

#include "TempDir.h"
#include "platform/engine/Log.h"
#include "platform/store/SqliteStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>

namespace vm {
namespace {

namespace fs = std::filesystem;

// Gives an empty string when the file cannot be opened.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces the whole content; the stream closes before the function returns.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A log moved along with its database shares the prefix and is listed too. Sorting puts a database
// ahead of its own "-wal", because the shorter of two otherwise equal names comes first, so
// front() is the database.
std::vector<fs::path> MovedAside(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().starts_with("save.db.corrupt-")) {
            found.push_back(entry.path());
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Rows in the file as another process sees them, whatever the store holds in memory.
int RowsOnDisk(const fs::path& path) {
    sqlite3* db = nullptr;
    // Opened read-only so that looking does not create a missing file.
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM kv", -1, &count, nullptr);
    // -1 means the query itself failed, for example because the table is missing, which differs
    // from a table with 0 rows.
    int rows = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
    sqlite3_finalize(count);
    sqlite3_close(db);
    return rows;
}

bool HasProblemContaining(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    });
}

class SqliteStoreTest : public ::testing::Test {
  protected:
    // Discards problems captured during earlier tests, so that each test judges just its own.
    SqliteStoreTest() { (void)Log::TakeCapturedProblems(); }

    // EXPECT reports a null store but does not stop the test; a test that must not go on checks
    // the result itself.
    std::unique_ptr<SqliteStore> Open() {
        auto store = SqliteStore::Open(path);
        EXPECT_NE(store, nullptr);
        return store;
    }

    test::TempDir dir;
    // Has to stay below `dir`: members are initialised in the order they are declared, and this
    // one is built from it.
    fs::path path = dir / "save.db";
};

TEST_F(SqliteStoreTest, OpensInANewFolderInWalMode) {
    // Neither folder exists yet, so opening has to create the whole chain.
    path = dir / "deep" / "er" / "save.db";
    auto store = Open();
    store->SetInt("Gold", 1);
    ASSERT_TRUE(store->Save());
    EXPECT_TRUE(fs::exists(path));
    EXPECT_TRUE(fs::exists(path.string() + "-wal"));
}

TEST_F(SqliteStoreTest, QuittingCommitsUnsavedWrites) {
    {
        auto store = Open();
        store->SetInt("Gold", 120);
        store->SetString("Langue", "French");
        // No Save is called in this block. Both writes are still pending when the store is
        // destroyed, and its destructor commits them.
        EXPECT_EQ(store->PendingWrites(), 2u);
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("Gold"), 120);
    EXPECT_EQ(store->GetString("Langue"), "French");
}

TEST_F(SqliteStoreTest, ACrashLosesOnlyTheWritesAfterTheLastSave) {
    // A child process is used because its end can skip all cleaning up, which a store destroyed in
    // this process could not.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Opened after the fork, since an SQLite connection must not be carried from one process
        // into another.
        auto store = SqliteStore::Open(path);
        if (!store) _exit(2);
        store->SetInt("Gold", 100);
        store->SetString("Quests", "[saved]");
        if (!store->Save()) _exit(3);
        // The lost writes are of three kinds: a changed value, a new key and a deletion. All of
        // them have to be gone after the reopening.
        store->SetInt("Gold", 999);
        store->SetInt("Gem", 5);
        store->DeleteKey("Quests");
        _exit(0);  // dies without closing: no destructor, no final commit
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // Code 2 means the store did not open and 3 that the first save failed; in both cases the
    // checks below would mean nothing.
    ASSERT_EQ(WEXITSTATUS(status), 0);

    auto store = Open();
    EXPECT_EQ(store->GetInt("Gold"), 100);
    EXPECT_EQ(store->GetString("Quests"), "[saved]");
    EXPECT_FALSE(store->HasKey("Gem"));
}

// Enough saves for several checkpoints of the log on the worker thread.
constexpr int kSavesPastCheckpoints = 3000;

// Both values follow from the deed number, so a reader can tell whether they come from the same
// save. Deed 27, for example, gives 27 % 26 = 1 and so 600 times 'b'. The long text also makes the
// log grow quickly enough to reach its checkpoints.
void SaveDeed(SqliteStore& store, int deed) {
    store.SetInt("Deeds", deed);
    store.SetString("Quests", std::string(600, char('a' + deed % 26)));
}

TEST_F(SqliteStoreTest, CheckpointsRunOffTheSaveAndTheLogStartsOver) {
    auto store = Open();
    for (int deed = 1; deed <= kSavesPastCheckpoints; ++deed) {
        SaveDeed(*store, deed);
        ASSERT_TRUE(store->Save()) << "deed " << deed;
        store->WaitForCheckpoint();  // as the frames between two deeds would
    }
    // More than one checkpoint is needed, because the log's reuse shows only after an earlier one
    // has finished.
    EXPECT_GE(store->CheckpointsRun(), 2);
    // The log is reused from its start after each checkpoint: it stays near one checkpoint's
    // worth (1000 pages of 4 KB), far below what 3000 saves would grow it to.
    EXPECT_LT(fs::file_size(path.string() + "-wal"), 8u << 20);
    store.reset();
    EXPECT_FALSE(fs::exists(path.string() + "-wal"));  // folded in and removed at close
    EXPECT_EQ(Open()->GetInt("Deeds"), kSavesPastCheckpoints);
}

TEST_F(SqliteStoreTest, AKillDuringSavesAndCheckpointsKeepsEverySavedDeed) {
    // The child sends each deed number through this pipe once Save has returned true. What the
    // parent reads last is therefore a deed that the store promised to keep.
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(report[0]);
        auto store = SqliteStore::Open(path);
        if (!store) _exit(2);
        // No waiting: checkpoints run beside the saves, and the kill lands wherever it lands.
        for (int deed = 1;; ++deed) {
            SaveDeed(*store, deed);
            // An unsaved deed is not reported. Its values stay pending, and the next deed
            // overwrites them before the next try.
            if (!store->Save()) continue;  // kept for the next save
            if (write(report[1], &deed, sizeof deed) != sizeof deed) _exit(3);
            // The kill comes after the report in the same pass, so no deed can be saved without
            // being reported, and the parent may compare for equality. It waits for a moment when
            // a checkpoint is running.
            if (deed >= kSavesPastCheckpoints && store->CheckpointBusy()) kill(getpid(), SIGKILL);
            // Ends the loop at 9000 deeds even if no running checkpoint was caught.
            if (deed >= 3 * kSavesPastCheckpoints) kill(getpid(), SIGKILL);
        }
    }
    // The parent's copy of the write end has to be closed, or read would not see the end of the
    // pipe after the child dies and the loop would wait forever.
    close(report[1]);
    // The pipe is emptied before waitpid, so the child cannot block on a full pipe while the
    // parent waits for it to end.
    int lastSaved = 0, deed = 0;
    while (read(report[0], &deed, sizeof deed) == sizeof deed) lastSaved = deed;
    close(report[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child that left with code 2 or 3 was not killed and fails here.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_GE(lastSaved, kSavesPastCheckpoints);

    auto store = Open();
    EXPECT_EQ(store->GetInt("Deeds"), lastSaved);
    EXPECT_EQ(store->GetString("Quests"), std::string(600, char('a' + lastSaved % 26)));
    // A killed game is not a damaged save: the log is replayed without a warning and nothing is
    // reported.
    EXPECT_TRUE(Log::TakeCapturedProblems().empty());
}

// One way to damage a save. `name` becomes the suffix of the test's name.
struct BadFile {
    const char* name;
    // Spoils the closed save at `path` (which holds a few pages of data).
    void (*spoil)(const fs::path& path);
};

// The damage ranges from a file with no valid header to one that starts well and ends too early.
// The cut to 60 bytes falls inside SQLite's 100-byte header, while the cut to half leaves the
// header whole and loses later pages.
const BadFile kBadFiles[] = {
    {"GarbageBytes",
     [](const fs::path& path) {
         std::string garbage(8192, '\0');
         // A fixed pattern, so that each run damages the file alike: the first bytes are 0, 138
         // and 25, from 7919 % 251 = 138 and 15838 % 251 = 25.
         for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = char(i * 7919 % 251);
         WriteBytes(path, garbage);
     }},
    {"TruncatedToHalf",
     [](const fs::path& path) { fs::resize_file(path, fs::file_size(path) / 2); }},
    {"TruncatedInsideTheHeader", [](const fs::path& path) { fs::resize_file(path, 60); }},
    {"GarbageWithAWriteAheadLog",
     [](const fs::path& path) {
         // Both files are replaced, so the store also finds a log that it cannot use.
         WriteBytes(path, std::string(4096, 'z'));
         WriteBytes(path.string() + "-wal", std::string(4096, 'w'));
     }},
};

class SqliteStoreBadFile : public SqliteStoreTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(SqliteStoreBadFile, IsMovedAsideAndAFreshStoreStarts) {
    {
        auto store = Open();
        // 200 values of 100 bytes are over 20,000 bytes, enough for several pages. The store
        // closes at the end of the block, so the damage is done to a finished file.
        for (int i = 0; i < 200; ++i)
            store->SetString("key" + std::to_string(i), std::string(100, 'v'));
    }
    GetParam().spoil(path);
    // Read before the store is opened, as this is what the file moved aside has to match byte for
    // byte.
    const std::string spoiled = ReadBytes(path);
    // Closing the store removed its log, so this is true just for the case that writes one itself.
    const bool hadWal = fs::exists(path.string() + "-wal");
    const std::string spoiledWal = hadWal ? ReadBytes(path.string() + "-wal") : "";
    (void)Log::TakeCapturedProblems();

    auto store = Open();
    ASSERT_NE(store, nullptr);
    // The fresh store starts empty; nothing is rescued from the damaged file.
    EXPECT_FALSE(store->HasKey("key0"));
    EXPECT_TRUE(HasProblemContaining(Log::TakeCapturedProblems(), "unreadable"));

    const auto moved = MovedAside(dir.Path());
    ASSERT_FALSE(moved.empty());
    EXPECT_EQ(ReadBytes(moved.front()), spoiled) << "the bad file is kept as it was";
    if (hadWal) {
        EXPECT_EQ(ReadBytes(moved.front().string() + "-wal"), spoiledWal) << "its log goes too";
    }

    // The new file has to be a working save too, so a value is written, the store is closed and
    // the value is read back.
    store->SetInt("Gold", 3);
    store.reset();
    EXPECT_EQ(Open()->GetInt("Gold"), 3);
}

INSTANTIATE_TEST_SUITE_P(Spoilt, SqliteStoreBadFile, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqliteStoreTest, ASecondBadFileIsMovedAsideUnderItsOwnName) {
    for (int round = 0; round < 2; ++round) {
        // Each round overwrites the fresh save that the previous round left behind. The side files
        // are removed as well, so that the store meets nothing but the bad file.
        WriteBytes(path, "not a database, round " + std::to_string(round) + std::string(600, '!'));
        fs::remove(path.string() + "-wal");
        fs::remove(path.string() + "-shm");
        ASSERT_NE(Open(), nullptr);
    }
    // Two rounds leave two files, so the second did not overwrite the first.
    EXPECT_EQ(MovedAside(dir.Path()).size(), 2u);
}

TEST_F(SqliteStoreTest, AFailedCommitIsLoggedAndRetriedAtTheNextSave) {
    auto store = Open();
    store->SetInt("Gold", 1);
    store->SetInt("Gem", 1);
    ASSERT_TRUE(store->Save());

    store->SetInt("Gold", 2);
    store->SetString("Quests", "[deed]");
    store->DeleteKey("Gem");
    // Both saves below fail, so the changes have to survive more than one failed try.
    store->FailNextCommits(2);
    EXPECT_FALSE(store->Save());
    EXPECT_FALSE(store->Save());
    EXPECT_TRUE(HasProblemContaining(Log::TakeCapturedProblems(), "kept for the next save"));
    // Three changes are waiting: the new Gold, the new Quests and the deletion of Gem. A deletion
    // counts as a write, and failing twice does not count anything twice.
    EXPECT_EQ(store->PendingWrites(), 3u);
    // The two rows are Gold and Gem from the first save.
    EXPECT_EQ(RowsOnDisk(path), 2) << "nothing of the failed transaction reached the file";

    store->SetInt("Scroll", 4);
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(store->PendingWrites(), 0u);
    // Now the rows are Gold, Quests and Scroll: two were added and Gem was removed, all in one
    // successful save.
    EXPECT_EQ(RowsOnDisk(path), 3);

    store.reset();
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("Gold"), 2);
    EXPECT_EQ(reopened->GetString("Quests"), "[deed]");
    EXPECT_EQ(reopened->GetInt("Scroll"), 4);
    EXPECT_FALSE(reopened->HasKey("Gem"));
}

TEST_F(SqliteStoreTest, ASaveBlockedByAnotherWriterIsRetried) {
    auto store = Open();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes SQLite's write lock at once and not at the first write, so the store's save
    // is sure to meet it.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    store->SetInt("Gold", 7);
    EXPECT_FALSE(store->Save());
    EXPECT_EQ(store->PendingWrites(), 1u);

    // Ends the other transaction and frees the lock; the pending write can then go through without
    // being set again.
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(RowsOnDisk(path), 1);
}

TEST_F(SqliteStoreTest, DeleteAllThenQuitLeavesAnEmptyFileWithNoTraceOfTheOldSave) {
    const std::string marker = "PROGRESS-MARKER-0123456789";
    auto store = Open();
    // The same marker goes into 50 values, so that a leftover in any page can be found by a plain
    // search of the bytes.
    for (int i = 0; i < 50; ++i) store->SetString("Quest" + std::to_string(i), marker);
    ASSERT_TRUE(store->Save());

    store->DeleteAll();
    // No Save was called after DeleteAll, so it commits by itself.
    EXPECT_EQ(RowsOnDisk(path), 0) << "the deletion is durable before the quit";
    EXPECT_EQ(fs::file_size(path.string() + "-wal"), 0u) << "no stale log";
    store->SetInt("Gold", 50);  // a cached value written back during the last second
    // Writes made after DeleteAll are dropped until the store is opened again. Otherwise a value
    // the game still held in memory would bring part of the old save back.
    EXPECT_EQ(store->PendingWrites(), 0u);
    ASSERT_TRUE(store->Close());

    // The raw bytes are searched because SQLite can leave deleted content in unused pages, where a
    // query would not show it.
    EXPECT_EQ(ReadBytes(path).find(marker), std::string::npos);
    // The log may be gone or still there; it fails the test only if it holds the marker.
    EXPECT_FALSE(fs::exists(path.string() + "-wal") &&
                 ReadBytes(path.string() + "-wal").find(marker) != std::string::npos);

    auto next = Open();
    EXPECT_FALSE(next->HasKey("Gold"));
    EXPECT_FALSE(next->HasKey("Quest0"));
    // The drop in writes belongs to the store that deleted, not to the file, so a new store
    // accepts them.
    next->SetInt("Gold", 1);
    EXPECT_EQ(next->GetInt("Gold"), 1) << "the next launch writes again";
}

TEST_F(SqliteStoreTest, AFailedDeleteAllIsRetriedAtTheNextSave) {
    auto store = Open();
    store->SetInt("Gold", 5);
    ASSERT_TRUE(store->Save());

    // The deletion fails once: the old row is still on disk, and the next Save carries the
    // deletion out although nothing else has changed.
    store->FailNextCommits(1);
    store->DeleteAll();
    EXPECT_EQ(RowsOnDisk(path), 1);
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(RowsOnDisk(path), 0);
}

TEST_F(SqliteStoreTest, AFolderThatCannotHoldAFileGivesNoStore) {
    // A plain file stands where a folder is needed, so the save's folder cannot be created.
    WriteBytes(dir / "file", "x");
    // Open gives null and logs the reason, so the caller has to check the pointer before using it.
    EXPECT_EQ(SqliteStore::Open(dir / "file" / "save.db"), nullptr);
    EXPECT_TRUE(HasProblemContaining(Log::TakeCapturedProblems(), "progress will not be saved"));
}

}  // namespace
}  // namespace vm
