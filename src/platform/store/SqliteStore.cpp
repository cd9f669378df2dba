#include "platform/store/SqliteStore.h"

#include "platform/engine/Log.h"
#include "platform/store/MoveAside.h"
#include "platform/store/SaveFileCheck.h"
#include "platform/store/SaveProblems.h"
#include "platform/store/StorePath.h"
#include "platform/store/WalCheck.h"

#include <sqlite3.h>

#include <bit>
#include <cstring>
#include <limits>
#include <optional>

namespace vm {
namespace {

// Slot kinds in the file are the StoreValue alternative indices.
enum class Kind : int { Int = 0, Float = 1, String = 2 };
static_assert(std::is_same_v<std::variant_alternative_t<0, StoreValue>, std::int32_t>);
static_assert(std::is_same_v<std::variant_alternative_t<1, StoreValue>, float>);
static_assert(std::is_same_v<std::variant_alternative_t<2, StoreValue>, std::string>);

struct DbClose {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using DbPtr = std::unique_ptr<sqlite3, DbClose>;
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementFinalize>;

// Why an open failed: the SQLite result code and its message; `foreign` for a sound database
// that holds another program's tables.
struct OpenError {
    int code = SQLITE_OK;
    std::string message;
    bool foreign = false;
};

OpenError ErrorOf(sqlite3* db, int code) {
    return {code, db ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
}

// Only damage to the file itself moves it aside: a lock, no memory, no permission or a disk
// error says nothing about the save, which stays where it is.
bool IsDamage(const OpenError& error) {
    if (error.foreign) return false;
    const int code = error.code & 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

StatementPtr Prepare(sqlite3* db, const char* sql, OpenError& error) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    if (rc != SQLITE_OK) error = ErrorOf(db, rc);
    return StatementPtr(raw);
}

// Runs one statement and returns its first column as text ("" when it returns no row).
std::optional<std::string> QueryText(sqlite3* db, const char* sql, OpenError& error) {
    StatementPtr statement = Prepare(db, sql, error);
    if (!statement) return std::nullopt;
    int rc = sqlite3_step(statement.get());
    if (rc == SQLITE_DONE) return std::string();
    if (rc != SQLITE_ROW) {
        error = ErrorOf(db, rc);
        return std::nullopt;
    }
    const unsigned char* text = sqlite3_column_text(statement.get(), 0);
    return std::string(text ? reinterpret_cast<const char*>(text) : "");
}

std::string ColumnBytes(sqlite3_stmt* statement, int column) {
    const void* data = sqlite3_column_type(statement, column) == SQLITE_BLOB
                           ? sqlite3_column_blob(statement, column)
                           : sqlite3_column_text(statement, column);
    const int size = sqlite3_column_bytes(statement, column);
    return data ? std::string(static_cast<const char*>(data), static_cast<std::size_t>(size))
                : std::string();
}

// One row of the file as a value; nullopt for a row no version of the game writes.
std::optional<StoreValue> ReadValue(sqlite3_stmt* row) {
    const auto kind = static_cast<Kind>(sqlite3_column_int(row, 1));
    const int type = sqlite3_column_type(row, 2);
    const sqlite3_int64 number = sqlite3_column_int64(row, 2);
    switch (kind) {
        case Kind::Int:
            if (type != SQLITE_INTEGER || number < std::numeric_limits<std::int32_t>::min() ||
                number > std::numeric_limits<std::int32_t>::max()) {
                return std::nullopt;
            }
            return StoreValue(static_cast<std::int32_t>(number));
        case Kind::Float:
            // Stored as the bit pattern, so NaN, -0 and infinities come back unchanged.
            if (type != SQLITE_INTEGER || number < 0 ||
                number > std::numeric_limits<std::uint32_t>::max()) {
                return std::nullopt;
            }
            return StoreValue(std::bit_cast<float>(static_cast<std::uint32_t>(number)));
        case Kind::String:
            if (type != SQLITE_TEXT && type != SQLITE_BLOB) return std::nullopt;
            return StoreValue(ColumnBytes(row, 2));
    }
    return std::nullopt;
}

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS kv("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID";

}  // namespace

// The open file and the statements every save reuses. Statements go before the database.
struct SqliteStore::Connection {
    DbPtr db;
    StatementPtr begin, commit, rollback, upsert, erase, eraseAll;

    // Runs a prepared statement to completion and resets it; the bindings are cleared too.
    bool Run(sqlite3_stmt* statement, std::string& error) {
        int rc = sqlite3_step(statement);
        if (rc != SQLITE_DONE && rc != SQLITE_ROW) error = sqlite3_errmsg(db.get());
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return rc == SQLITE_DONE || rc == SQLITE_ROW;
    }

    bool Upsert(const std::string& key, const StoreValue& value, std::string& error) {
        sqlite3_stmt* s = upsert.get();
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(s, 2, static_cast<int>(value.index()));
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            sqlite3_bind_int(s, 3, *i);
        } else if (const auto* f = std::get_if<float>(&value)) {
            sqlite3_bind_int64(s, 3, std::bit_cast<std::uint32_t>(*f));
        } else {
            const auto& text = std::get<std::string>(value);
            sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
        return Run(s, error);
    }

    bool Erase(const std::string& key, std::string& error) {
        sqlite3_bind_text(erase.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        return Run(erase.get(), error);
    }

    void RollbackIfOpen() {
        std::string ignored;
        if (!sqlite3_get_autocommit(db.get())) Run(rollback.get(), ignored);
    }
};

namespace {

struct Opened {
    std::unique_ptr<SqliteStore::Connection> connection;
    StoreTable values;
};

// Opens, checks and loads the file; on failure says why.
std::optional<Opened> TryOpen(const std::filesystem::path& path, OpenError& error) {
    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(path.c_str(), &raw,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    DbPtr db(raw);
    if (rc != SQLITE_OK) {
        error = ErrorOf(db.get(), rc);
        return std::nullopt;
    }
    sqlite3_extended_result_codes(db.get(), 1);
    // Until the file has passed its checks, closing must not checkpoint into it or delete its
    // -wal: a bad file is moved aside exactly as it was found.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    auto check = QueryText(db.get(), "PRAGMA quick_check", error);
    if (!check) return std::nullopt;
    if (*check != "ok") {
        error = {SQLITE_CORRUPT, "integrity check: " + *check};
        return std::nullopt;
    }
    // Never turn to WAL or add our table in another program's database.
    auto others = QueryText(
        db.get(), "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name <> 'kv'",
        error);
    if (!others) return std::nullopt;
    if (*others != "0") {
        error = {SQLITE_CANTOPEN, "another program's database", true};
        return std::nullopt;
    }
    auto journal = QueryText(db.get(), "PRAGMA journal_mode=WAL", error);
    if (!journal) return std::nullopt;
    if (*journal != "wal") {
        error = {SQLITE_CANTOPEN, "journal mode is " + *journal + ", not wal"};
        return std::nullopt;
    }
    if (!QueryText(db.get(), "PRAGMA synchronous=NORMAL", error)) return std::nullopt;
    if (!QueryText(db.get(), kCreateTable, error)) return std::nullopt;

    Opened opened;
    StatementPtr select = Prepare(db.get(), "SELECT key, kind, value FROM kv", error);
    if (!select) {
        error.code = SQLITE_CORRUPT;  // a kv table of another shape: not a save we can read
        return std::nullopt;
    }
    int skipped = 0;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        if (auto value = ReadValue(select.get())) {
            opened.values.emplace(ColumnBytes(select.get(), 0), std::move(*value));
        } else {
            ++skipped;
        }
    }
    if (rc != SQLITE_DONE) {
        error = ErrorOf(db.get(), rc);
        return std::nullopt;
    }
    if (skipped > 0)
        Log::Warning("store: {} ignored {} unreadable entries", path.string(), skipped);
    select.reset();

    auto c = std::make_unique<SqliteStore::Connection>();
    c->begin = Prepare(db.get(), "BEGIN", error);
    c->commit = Prepare(db.get(), "COMMIT", error);
    c->rollback = Prepare(db.get(), "ROLLBACK", error);
    c->upsert =
        Prepare(db.get(), "INSERT OR REPLACE INTO kv(key, kind, value) VALUES(?1, ?2, ?3)", error);
    c->erase = Prepare(db.get(), "DELETE FROM kv WHERE key = ?1", error);
    c->eraseAll = Prepare(db.get(), "DELETE FROM kv", error);
    if (!c->begin || !c->commit || !c->rollback || !c->upsert || !c->erase || !c->eraseAll) {
        return std::nullopt;
    }
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    c->db = std::move(db);
    opened.connection = std::move(c);
    return opened;
}

}  // namespace

SaveOpening SqliteStore::OpenSave(const std::filesystem::path& path) {
    const std::string name = path.string();
    SaveOpening result;
    const SaveFileLook look = LookAtSaveFile(path);
    auto refuse = [&](std::string why) {
        result.outcome = SaveOpenOutcome::Refused;
        result.message = name + " " + why + "; nothing was changed. Give a path for the save file";
        Log::Error("store: {}", result.message);
        return std::move(result);
    };
    auto unavailable = [&](std::string why) {
        result.outcome = SaveOpenOutcome::Unavailable;
        result.message =
            "cannot use the save " + name + " (" + why + "); progress will not be saved";
        Log::Error("store: {}", result.message);
        return std::move(result);
    };
    switch (look.kind) {
        case SaveFileKind::NotAFile:
            return refuse("is not a file (a folder?)");
        case SaveFileKind::NoAccess:
            return unavailable(look.why + ", the file is left as it is");
        case SaveFileKind::NotADatabase:
            if (path.filename() != kSaveFileName) return refuse("is not a save file");
            break;
        case SaveFileKind::Missing:
        case SaveFileKind::Database:
            break;
    }

    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);

    // Looked at before SQLite opens the file: it drops a damaged log's frames in silence.
    if (auto damage = FindWalDamage(name + "-wal")) {
        Log::Warning(
            "store: the save's write-ahead log {}-wal is damaged ({}); the last moments "
            "of play before the game stopped may be lost",
            name, *damage);
    }
    OpenError error;
    auto opened = TryOpen(path, error);
    if (!opened && error.foreign) return refuse("is " + error.message);
    if (!opened && IsDamage(error) && std::filesystem::exists(path, ec)) {
        Log::Error("store: save file {} is unreadable ({}); starting a fresh save", name,
                   error.message);
        auto movedTo = MoveAside(path);
        if (!movedTo) return unavailable("a damaged save could not be moved aside");
        Log::Error("store: the unreadable save was kept as {}", movedTo->string());
        opened = TryOpen(path, error);
    }
    if (!opened) return unavailable(error.message);
    result.outcome = SaveOpenOutcome::Opened;
    result.store = std::unique_ptr<SqliteStore>(
        new SqliteStore(path, std::move(opened->connection), std::move(opened->values)));
    return result;
}

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::filesystem::path& path) {
    return OpenSave(path).store;
}

SqliteStore::SqliteStore(std::filesystem::path path, std::unique_ptr<Connection> connection,
                         StoreTable loaded)
    : CachedStore(std::move(loaded)),
      path_(std::move(path)),
      connection_(std::move(connection)),
      checkpointer_(std::make_unique<WalCheckpointer>(path_)) {
    // Replaces SQLite's automatic checkpoint, which would run inside a commit.
    sqlite3_wal_hook(connection_->db.get(), &SqliteStore::OnWalCommit, this);
}

int SqliteStore::OnWalCommit(void* self, sqlite3* /*db*/, const char* /*name*/, int pages) {
    // One request per kCheckpointPages of growth: while saves follow each other faster than a
    // checkpoint can sync, the log keeps growing (it restarts at the first commit after a
    // checkpoint that caught up), and asking at every commit would only sync the file again.
    auto* store = static_cast<SqliteStore*>(self);
    if (pages < store->checkpointRequestedAt_) store->checkpointRequestedAt_ = 0;  // restarted
    if (pages >= store->checkpointRequestedAt_ + WalCheckpointer::kCheckpointPages &&
        store->checkpointer_) {
        store->checkpointRequestedAt_ = pages;
        store->checkpointer_->Request();
    }
    return SQLITE_OK;
}

SqliteStore::~SqliteStore() {
    (void)Close();
}

bool SqliteStore::Save() {
    if (!connection_) {
        Log::Error("store: save after the save file was closed");
        return false;
    }
    if (!deleteAllPending_ && pending_.empty()) return true;
    return Commit();
}

bool SqliteStore::SaveNow() {
    if (!connection_) return Save();
    if (!deleteAllPending_ && pending_.empty()) return true;
    return Commit(/*wait=*/true);
}

bool SqliteStore::Close() {
    if (!connection_) return true;
    checkpointer_.reset();  // the last save must not be deferred
    const bool saved = Save();
    if (!saved) {
        Log::Error("store: {} changes could not be saved before closing {}",
                   pending_.size() + (deleteAllPending_ ? 1 : 0), path_.string());
    }
    // The last connection to close (the worker's is gone) checkpoints the log into the file
    // and removes it.
    connection_.reset();
    return saved;
}

void SqliteStore::OnChanged(const std::string& key) {
    pending_.insert(key);
}

void SqliteStore::OnDeletedAll() {
    pending_.clear();
    deleteAllPending_ = true;
    // Made durable at once: the player confirmed, and the game may die before it quits.
    if (connection_) (void)Commit();
}

bool SqliteStore::Commit(bool wait) {
    // The checkpointer may be writing the fresh log's first commit for a few milliseconds; a
    // save does not wait for it but keeps its writes for the next one. Deleting everything,
    // which the player confirmed, does wait.
    std::unique_lock<std::mutex> hold;
    if (checkpointer_) {
        hold = checkpointer_->TryHoldWrites();
        if (!hold && (wait || deleteAllPending_))
            hold = std::unique_lock(checkpointer_->writeMutex());
        if (!hold) {
            Log::Debug("store: save deferred while the log starts over; {} changes kept",
                       pending_.size());
            return false;
        }
    }
    Connection& c = *connection_;
    std::string error;
    bool ok = c.Run(c.begin.get(), error) && WritePending(error);
    if (ok && commitFailuresQueued_ > 0) {
        --commitFailuresQueued_;
        error = "disk I/O error (simulated)";
        ok = false;
    }
    ok = ok && c.Run(c.commit.get(), error);
    if (!ok) {
        c.RollbackIfOpen();
        Log::Error("store: save to {} failed ({}); {} changes kept for the next save",
                   path_.string(), error, pending_.size() + (deleteAllPending_ ? 1 : 0));
        SaveProblems::Report("the game could not be saved to " + path_.string() + " (" + error +
                             ")");
        return false;
    }
    pending_.clear();
    if (deleteAllPending_) {
        deleteAllPending_ = false;
        Compact();
    }
    return true;
}

bool SqliteStore::WritePending(std::string& error) {
    Connection& c = *connection_;
    if (deleteAllPending_ && !c.Run(c.eraseAll.get(), error)) return false;
    for (const std::string& key : pending_) {
        auto it = Values().find(key);
        const bool ok =
            it == Values().end() ? c.Erase(key, error) : c.Upsert(key, it->second, error);
        if (!ok) return false;
    }
    return true;
}

void SqliteStore::Compact() {
    // Rewrites the file without the deleted rows' pages, then folds the log back into the file
    // and truncates it, so none of the old save is left on disk.
    // No checkpoint may run beside the truncating one; no writes come after a delete-all.
    checkpointer_.reset();
    sqlite3* db = connection_->db.get();
    for (const char* sql : {"VACUUM", "PRAGMA wal_checkpoint(TRUNCATE)"}) {
        char* message = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
            Log::Warning("store: {} after deleting everything failed: {}", sql,
                         message ? message : "?");
        }
        sqlite3_free(message);
    }
}

}  // namespace vm
