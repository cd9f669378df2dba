#pragma once
// The player's save: the key-value store in one SQLite file (see StorePath.h for where).
//
//  - Reads come from a table loaded when the file is opened: a read is one hash lookup.
//  - A write changes that table and marks the key pending (about a hash insert; no I/O).
//  - Save writes every pending key in one transaction and commits it (WAL journal,
//    synchronous=NORMAL: a commit survives a crash of the game; a power cut may lose the last
//    few commits but never corrupts the file). If any step fails, the transaction is rolled
//    back, the error is logged, and every pending key stays pending for the next Save.
//  - The log is folded back into the file on a worker thread once it has grown (see
//    WalCheckpointer.h), never inside a Save. For a few milliseconds after such a checkpoint
//    the worker makes the fresh log's first commit; a Save meeting it returns false without an
//    error and keeps its writes pending for the next Save.
//  - Quitting commits: Close() (and the destructor) saves, then closes the file.
//  - What is at the path is looked at first (SaveFileCheck.h). A folder or other non-file is
//    refused, and so is a file that is not a database unless it carries the save's own name, or
//    another program's database: nothing is created or moved. A file this user cannot read and
//    write is left alone. Only a database that fails its check (or a non-database named like the
//    save) is renamed to "<name>.corrupt-<yyyymmdd-hhmmss>" (its -wal and -shm files renamed with
//    it), an error is logged, and a fresh store starts.
//  - DeleteAll (see KeyValueStore.h) empties the file at once and compacts it, leaving neither
//    the old rows nor a write-ahead log with them on disk; writes are ignored until quit.

#include "platform/store/CachedStore.h"
#include "platform/store/WalCheckpointer.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_set>

struct sqlite3;
struct sqlite3_stmt;

namespace vm {

class SqliteStore;

// How opening the save went.
enum class SaveOpenOutcome {
    Opened,
    Refused,      // the path names something that is not our save; nothing was touched
    Unavailable,  // no usable file (no access, a folder we cannot write, a lock): play on memory
};

struct SaveOpening {
    std::unique_ptr<SqliteStore> store;  // set when Opened
    SaveOpenOutcome outcome = SaveOpenOutcome::Unavailable;
    std::string message;  // why it is not open, in words for the player
};

class SqliteStore final : public CachedStore {
  public:
    // Opens the save at `path`, creating it and its folder if needed, under the rules above.
    [[nodiscard]] static SaveOpening OpenSave(const std::filesystem::path& path);
    // OpenSave's store alone: null, with an error logged, when it was refused or unavailable.
    [[nodiscard]] static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& path);

    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    [[nodiscard]] bool Save() override;
    [[nodiscard]] bool SaveNow() override;

    // Saves, then closes the file. False when the last save failed: those writes are lost,
    // which the log says. Reads keep working; later Saves fail. Calling it again does nothing.
    [[nodiscard]] bool Close();

    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }
    // Keys whose latest value is not yet committed.
    [[nodiscard]] std::size_t PendingWrites() const { return pending_.size(); }

    // Checkpoints the worker has run so far (tests, benchmarks).
    [[nodiscard]] int CheckpointsRun() const {
        return checkpointer_ ? checkpointer_->completed() : 0;
    }
    // Whether a checkpoint is requested or under way, and waiting for it (tests, benchmarks).
    [[nodiscard]] bool CheckpointBusy() const { return checkpointer_ && checkpointer_->busy(); }
    void WaitForCheckpoint() {
        if (checkpointer_) checkpointer_->WaitIdle();
    }

    // Test hook: the next `count` commits fail like a disk error (rolled back, kept pending).
    void FailNextCommits(int count) { commitFailuresQueued_ = count; }

    // The open file; defined and used only inside SqliteStore.cpp.
    struct Connection;

  private:
    SqliteStore(std::filesystem::path path, std::unique_ptr<Connection> connection,
                StoreTable loaded);

    void OnChanged(const std::string& key) override;
    void OnDeletedAll() override;

    // `wait`: hold on for a running checkpoint's first commit instead of deferring.
    bool Commit(bool wait = false);
    bool WritePending(std::string& error);
    void Compact();
    // The WAL hook: after each commit, with the log's size in pages.
    static int OnWalCommit(void* self, sqlite3* db, const char* name, int pages);

    std::filesystem::path path_;
    std::unique_ptr<Connection> connection_;
    std::unique_ptr<WalCheckpointer> checkpointer_;  // goes before connection_ on close
    int checkpointRequestedAt_ = 0;                  // the log's size at the last request
    std::unordered_set<std::string, StoreKeyHash, std::equal_to<>> pending_;
    bool deleteAllPending_ = false;
    int commitFailuresQueued_ = 0;
};

}  // namespace vm
