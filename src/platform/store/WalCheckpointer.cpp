#include "platform/store/WalCheckpointer.h"

#include "platform/engine/Log.h"

#include <sqlite3.h>

#include <string>

namespace vm {
namespace {

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace

WalCheckpointer::WalCheckpointer(std::filesystem::path path)
    : path_(std::move(path)), worker_([this] { Run(); }) {}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void WalCheckpointer::Request() {
    {
        std::lock_guard lock(mutex_);
        requested_ = true;
    }
    wake_.notify_one();
}

int WalCheckpointer::completed() const {
    std::lock_guard lock(mutex_);
    return completed_;
}

void WalCheckpointer::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !requested_ && !running_; });
}

bool WalCheckpointer::busy() const {
    std::lock_guard lock(mutex_);
    return requested_ || running_;
}

sqlite3* WalCheckpointer::OpenConnection() const {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        Log::Warning("store: checkpoints of {} cannot run: {}", path_.string(),
                     db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close_v2(db);
        return nullptr;
    }
    // Never the last connection to close; if it were, it must not fold the log itself.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Same durability as the store's own connection.
    (void)Exec(db, "PRAGMA synchronous=NORMAL");
    return db;
}

void WalCheckpointer::Checkpoint(sqlite3* db) {
    int logPages = 0, copied = 0;
    int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logPages, &copied);
    if (rc != SQLITE_OK && rc != SQLITE_BUSY) {
        Log::Warning("store: checkpoint of {} failed: {}", path_.string(), sqlite3_errmsg(db));
        return;
    }
    if (rc != SQLITE_OK || logPages <= 0 || copied < logPages) return;
    // Everything is in the file: the next commit starts the log over, and the first write of a
    // fresh log syncs its header. Make that commit here, with the store's saves held off (they
    // wait for no one: a save that meets this lock is kept for the next one).
    std::lock_guard hold(writeMutex_);
    if (!Exec(db, "BEGIN IMMEDIATE")) return;
    int version = 0;
    sqlite3_stmt* read = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &read, nullptr) == SQLITE_OK &&
        sqlite3_step(read) == SQLITE_ROW)
        version = sqlite3_column_int(read, 0);
    sqlite3_finalize(read);
    // Rewriting the header's unused version field with its own value changes nothing.
    const std::string same = "PRAGMA user_version=" + std::to_string(version);
    if (!Exec(db, same.c_str()) || !Exec(db, "COMMIT")) (void)Exec(db, "ROLLBACK");
}

void WalCheckpointer::Run() {
    sqlite3* db = nullptr;  // opened at the first request, on this thread
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return requested_ || stopping_; });
            if (stopping_) break;
            requested_ = false;
            running_ = true;
        }
        if (!db) db = OpenConnection();
        if (db) Checkpoint(db);
        {
            std::lock_guard lock(mutex_);
            ++completed_;
            running_ = false;
        }
        idle_.notify_all();
    }
    sqlite3_close_v2(db);
}

}  // namespace vm
