#include "platform/storage/KeyValueStore.h"

#include <sqlite3.h>

#include <cstdio>
#include <limits>
#include <utility>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/files/Files.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Values of the `type` column.
constexpr int kIntType = 0;
constexpr int kTextType = 1;

constexpr int kBusyTimeoutMilliseconds = 2000;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS entries ("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID";
constexpr const char* kSelectEntry = "SELECT type, value FROM entries WHERE key = ?1";
constexpr const char* kUpsertEntry =
    "INSERT INTO entries (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kDeleteEntry = "DELETE FROM entries WHERE key = ?1";
constexpr const char* kDeleteEntries = "DELETE FROM entries";

/// Resets a cached statement when leaving scope, so it holds no lock and no pointer
/// to a caller's key.
struct ResetOnExit {
    sqlite3_stmt* statement;
    ~ResetOnExit() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

/// Binds `text` at `index` without copying. An empty view may have no data pointer,
/// which SQLite would bind as NULL rather than as an empty text.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

int BindKey(sqlite3_stmt* statement, std::string_view key) { return BindText(statement, 1, key); }

void LogFailure(sqlite3_stmt* statement, const fs::path& file, std::string_view action, std::string_view key) {
    Log::Error("store '", file.string(), "': ", action, " '", key,
               "' failed: ", sqlite3_errmsg(sqlite3_db_handle(statement)));
}

/// Steps a bound write statement to completion; logs a failure.
void RunWrite(sqlite3_stmt* statement, int bindCode, const fs::path& file, std::string_view action,
              std::string_view key) {
    ResetOnExit reset{statement};
    if (bindCode != SQLITE_OK || sqlite3_step(statement) != SQLITE_DONE) LogFailure(statement, file, action, key);
}

/// Looks `key` up with the select statement and, when its row has `type`, returns
/// `read(statement)`; empty when absent, of the other type or failed (logged).
template <typename Read>
auto FindEntry(sqlite3_stmt* select, const fs::path& file, std::string_view key, int type, Read read)
    -> decltype(read(select)) {
    ResetOnExit reset{select};
    if (BindKey(select, key) != SQLITE_OK) {
        LogFailure(select, file, "reading", key);
        return std::nullopt;
    }
    const int code = sqlite3_step(select);
    if (code == SQLITE_DONE) return std::nullopt;
    if (code != SQLITE_ROW) {
        LogFailure(select, file, "reading", key);
        return std::nullopt;
    }
    if (sqlite3_column_int(select, 0) != type) return std::nullopt;
    return read(select);
}

/// Runs one statement of the setup and returns the first column of its first row.
struct SetupStep {
    int code = SQLITE_OK;
    std::string firstValue;
};

SetupStep RunSetup(sqlite3* database, const char* sql) {
    SetupStep step;
    sqlite3_stmt* statement = nullptr;
    step.code = sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    if (step.code != SQLITE_OK) return step;
    step.code = sqlite3_step(statement);
    if (step.code == SQLITE_ROW) {
        if (const unsigned char* text = sqlite3_column_text(statement, 0)) {
            step.firstValue = reinterpret_cast<const char*>(text);
        }
        step.code = SQLITE_OK;
    } else if (step.code == SQLITE_DONE) {
        step.code = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    return step;
}

void SetCheckpointOnClose(sqlite3* database, bool enabled) {
    const int code = sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
    if (code != SQLITE_OK) {
        Log::Warning("store '", sqlite3_db_filename(database, "main"), "': cannot ", enabled ? "enable" : "disable",
                     " the checkpoint on close: ", sqlite3_errstr(code));
    }
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += std::string(suffix);
    return result;
}

/// Renames `file` and its -wal/-shm companions to an unused "<file>.corrupt-<timestamp>"
/// name and returns that name. Nothing is ever deleted.
Result<fs::path> MoveAside(const fs::path& file) {
    const DateTime now = Clock::Now();
    char stamp[80];
    std::snprintf(stamp, sizeof stamp, ".corrupt-%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day, now.hour,
                  now.minute, now.second);
    const fs::path base = WithSuffix(file, stamp);
    const auto taken = [](const fs::path& candidate) {
        return Files::Exists(candidate) || Files::Exists(WithSuffix(candidate, "-wal")) ||
               Files::Exists(WithSuffix(candidate, "-shm"));
    };
    fs::path target = base;
    for (int copy = 2; taken(target); ++copy) target = WithSuffix(base, Log::Concat("-", copy));

    // The main file first: once it is away, a leftover companion can no longer be mistaken for its journal.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const fs::path from = WithSuffix(file, suffix);
        if (*suffix != '\0' && !Files::Exists(from)) continue;
        std::error_code error;
        fs::rename(from, WithSuffix(target, suffix), error);
        if (error) {
            return Error{Log::Concat("cannot move '", from.string(), "' aside to '",
                                     WithSuffix(target, suffix).string(), "': ", error.message())};
        }
    }
    return target;
}

}  // namespace

struct KeyValueStore::Connection {
    std::unique_ptr<KeyValueStore> store;  // null when the connection failed
    std::string error;                     // what failed, with SQLite's message
    bool inUse = false;                    // another connection holds the file locked
};

void KeyValueStore::DatabaseCloser::operator()(sqlite3* database) const {
    if (sqlite3_close(database) != SQLITE_OK) {
        Log::Error("closing store '", sqlite3_db_filename(database, "main"), "' failed: ", sqlite3_errmsg(database));
    }
}

void KeyValueStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

KeyValueStore::KeyValueStore(fs::path file, Database database) : file(std::move(file)), database(std::move(database)) {}

KeyValueStore::~KeyValueStore() = default;

KeyValueStore::Connection KeyValueStore::Connect(const fs::path& file) {
    sqlite3* raw = nullptr;
    const int openCode =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    Database database(raw);  // SQLite hands out a handle even when opening fails; it must be closed
    const auto failed = [&](int code, std::string_view step) {
        const char* message = database ? sqlite3_errmsg(database.get()) : sqlite3_errstr(code);
        const int primary = code & 0xff;
        return Connection{nullptr, Log::Concat(step, ": ", message),
                          primary == SQLITE_BUSY || primary == SQLITE_LOCKED};
    };
    if (openCode != SQLITE_OK) return failed(openCode, "opening");
    sqlite3_busy_timeout(database.get(), kBusyTimeoutMilliseconds);
    // Until the file has passed the checks, closing must not checkpoint: that would fold
    // the -wal file into a damaged database and delete it, when it has to be kept as it is.
    SetCheckpointOnClose(database.get(), false);

    // Checked before anything is written, so a damaged file is kept exactly as it was found.
    SetupStep step = RunSetup(database.get(), "PRAGMA quick_check");
    if (step.code != SQLITE_OK) return failed(step.code, "checking integrity");
    if (step.firstValue != "ok") return Connection{nullptr, "integrity check failed: " + step.firstValue, false};

    // Write-ahead log with synchronous=NORMAL: a commit appends to the -wal file with
    // write() before the call returns, so once SetInt returns the data is in the
    // operating system's hands and survives any crash or kill of this process. Only a
    // power loss or OS crash can drop the last commits (never corrupt the file); the
    // fsync per write that FULL adds would cost milliseconds for no gain against crashes.
    step = RunSetup(database.get(), "PRAGMA journal_mode = WAL");
    if (step.code != SQLITE_OK) return failed(step.code, "switching to write-ahead logging");
    if (step.firstValue != "wal") {
        Log::Warning("store '", file.string(), "' runs in journal mode '", step.firstValue,
                     "' (no write-ahead log on this file system); writes are slower but still durable");
    }
    step = RunSetup(database.get(), "PRAGMA synchronous = NORMAL");
    if (step.code != SQLITE_OK) return failed(step.code, "setting synchronous mode");

    step = RunSetup(database.get(), kCreateTable);
    if (step.code != SQLITE_OK) return failed(step.code, "creating the table");

    SetCheckpointOnClose(database.get(), true);

    std::unique_ptr<KeyValueStore> store(new KeyValueStore(file, std::move(database)));
    sqlite3* handle = store->database.get();
    const std::pair<Statement KeyValueStore::*, const char*> statements[] = {
        {&KeyValueStore::selectEntry, kSelectEntry},
        {&KeyValueStore::upsertEntry, kUpsertEntry},
        {&KeyValueStore::deleteEntry, kDeleteEntry},
        {&KeyValueStore::deleteEntries, kDeleteEntries},
    };
    for (const auto& [member, sql] : statements) {
        sqlite3_stmt* statement = nullptr;
        const int code = sqlite3_prepare_v3(handle, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        (store.get()->*member).reset(statement);
        if (code != SQLITE_OK) {
            return Connection{nullptr, Log::Concat("preparing \"", sql, "\": ", sqlite3_errmsg(handle)), false};
        }
    }
    return Connection{std::move(store), {}, false};
}

Result<std::unique_ptr<KeyValueStore>> KeyValueStore::Open(const fs::path& file) {
    if (file.has_parent_path()) {
        if (Result<void> made = Files::CreateFolders(file.parent_path()); !made) {
            return Error{"cannot open store: " + made.ErrorText()};
        }
    }
    Connection first = Connect(file);
    if (first.store) return std::move(first.store);
    if (first.inUse) return Error{Log::Concat("cannot open store '", file.string(), "', it is in use: ", first.error)};
    if (!Files::Exists(file)) return Error{Log::Concat("cannot create store '", file.string(), "': ", first.error)};

    Result<fs::path> kept = MoveAside(file);
    if (!kept) {
        return Error{
            Log::Concat("store '", file.string(), "' is unreadable (", first.error, ") and ", kept.ErrorText())};
    }
    Log::Warning("store '", file.string(), "' is unreadable (", first.error, "); kept it as '", kept.Value().string(),
                 "' and started a fresh store");

    Connection fresh = Connect(file);
    if (!fresh.store) {
        return Error{Log::Concat("cannot create a fresh store at '", file.string(), "': ", fresh.error)};
    }
    return std::move(fresh.store);
}

std::optional<int> KeyValueStore::TryGetInt(std::string_view key) const {
    return FindEntry(selectEntry.get(), file, key, kIntType, [&](sqlite3_stmt* row) -> std::optional<int> {
        const sqlite3_int64 value = sqlite3_column_int64(row, 1);
        if (sqlite3_column_type(row, 1) != SQLITE_INTEGER || value < std::numeric_limits<int>::min() ||
            value > std::numeric_limits<int>::max()) {
            Log::Warning("store '", file.string(), "': '", key, "' holds no 32-bit integer; reading it as absent");
            return std::nullopt;
        }
        return static_cast<int>(value);
    });
}

std::optional<std::string> KeyValueStore::TryGetString(std::string_view key) const {
    return FindEntry(selectEntry.get(), file, key, kTextType, [&](sqlite3_stmt* row) -> std::optional<std::string> {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
        const int size = sqlite3_column_bytes(row, 1);
        if (text == nullptr) {
            Log::Warning("store '", file.string(), "': '", key, "' holds no text; reading it as absent");
            return std::nullopt;
        }
        return std::string(text, static_cast<std::size_t>(size));
    });
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    return TryGetInt(key).value_or(defaultValue);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::optional<std::string> text = TryGetString(key);
    return text ? std::move(*text) : std::string(defaultValue);
}

bool KeyValueStore::HasKey(std::string_view key) const {
    sqlite3_stmt* select = selectEntry.get();
    ResetOnExit reset{select};
    if (BindKey(select, key) != SQLITE_OK) {
        LogFailure(select, file, "looking up", key);
        return false;
    }
    const int code = sqlite3_step(select);
    if (code != SQLITE_ROW && code != SQLITE_DONE) LogFailure(select, file, "looking up", key);
    return code == SQLITE_ROW;
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    sqlite3_stmt* upsert = upsertEntry.get();
    int code = BindKey(upsert, key);
    if (code == SQLITE_OK) code = sqlite3_bind_int(upsert, 2, kIntType);
    if (code == SQLITE_OK) code = sqlite3_bind_int(upsert, 3, value);
    RunWrite(upsert, code, file, "writing", key);
}

void KeyValueStore::SetString(std::string_view key, std::string_view text) {
    sqlite3_stmt* upsert = upsertEntry.get();
    int code = BindKey(upsert, key);
    if (code == SQLITE_OK) code = sqlite3_bind_int(upsert, 2, kTextType);
    if (code == SQLITE_OK) code = BindText(upsert, 3, text);
    RunWrite(upsert, code, file, "writing", key);
}

void KeyValueStore::DeleteKey(std::string_view key) {
    sqlite3_stmt* remove = deleteEntry.get();
    RunWrite(remove, BindKey(remove, key), file, "deleting", key);
}

void KeyValueStore::DeleteAll() { RunWrite(deleteEntries.get(), SQLITE_OK, file, "deleting", "every key"); }

}  // namespace Engine
