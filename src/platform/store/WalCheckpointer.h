#pragma once
// WalCheckpointer: folds the save's write-ahead log back into the file on a worker thread, so
// that no Save on the main thread ever pays for a checkpoint (copying pages and syncing the
// file take milliseconds: a visible hitch).
//
// The store's connection reports each commit's log size (SQLite's WAL hook, which also turns
// SQLite's own automatic checkpoints off); past kCheckpointPages it calls Request. The worker
// then runs a passive checkpoint on a connection of its own: it never blocks the store's
// writes, and a crash at any moment leaves the file as safe as a checkpoint on the main thread
// would (the log stays valid until the file has the pages).
//
// A checkpoint that caught up with the log also makes the first commit of the fresh log (a
// no-op write), because that commit syncs the log's header. Meanwhile the store's saves are
// held off: TryHoldWrites fails and the save keeps its writes for the next one.
//
// Destroy it before the store's connection closes: the store's connection must be the last one
// so that closing checkpoints the rest and removes the log.

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

struct sqlite3;

namespace vm {

class WalCheckpointer {
  public:
    // SQLite's own automatic threshold: about 4 MB of log at the default page size.
    static constexpr int kCheckpointPages = 1000;

    explicit WalCheckpointer(std::filesystem::path path);
    // Waits for a checkpoint under way, then closes the worker's connection.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Asks for a checkpoint soon; returns at once. Requests while one is pending merge.
    void Request();
    // Checkpoints completed (tests).
    int completed() const;
    // Returns once no checkpoint is requested or under way (tests, benchmarks).
    void WaitIdle();
    // Whether one is requested or under way.
    bool busy() const;

    // The store holds this while it commits; false while the worker writes (do not wait).
    [[nodiscard]] std::unique_lock<std::mutex> TryHoldWrites() {
        return std::unique_lock(writeMutex_, std::try_to_lock);
    }
    std::mutex& writeMutex() { return writeMutex_; }

  private:
    void Run();
    sqlite3* OpenConnection() const;
    void Checkpoint(sqlite3* db);

    std::filesystem::path path_;
    mutable std::mutex mutex_;
    std::mutex writeMutex_;  // one writer at a time: the store's save or the worker's restart
    std::condition_variable wake_, idle_;
    bool requested_ = false;
    bool running_ = false;
    bool stopping_ = false;
    int completed_ = 0;
    std::thread worker_;
};

}  // namespace vm
