#include "platform/storage/KeyValueStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <limits>
#include <system_error>
#include <utility>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "platform/files/PersistDataFolder.h"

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
constexpr const char* kSelectEntries = "SELECT key, type, value FROM entries";
constexpr const char* kUpsertEntry =
    "INSERT INTO entries (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kDeleteEntry = "DELETE FROM entries WHERE key = ?1";
constexpr const char* kDeleteEntries = "DELETE FROM entries";

std::string Reason(int error) { return std::error_code(error, std::generic_category()).message(); }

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

/// The value of a row of `kSelectEntries`; empty, with a warning that names the key,
/// when the row holds no value of its type.
std::optional<std::variant<int, std::string>> ReadValue(sqlite3_stmt* row, const fs::path& file,
                                                        std::string_view key) {
    const int type = sqlite3_column_int(row, 1);
    const int storage = sqlite3_column_type(row, 2);
    if (type == kIntType && storage == SQLITE_INTEGER) {
        const sqlite3_int64 value = sqlite3_column_int64(row, 2);
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
            return static_cast<int>(value);
        }
    } else if (type == kTextType && storage == SQLITE_TEXT) {
        if (const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2))) {
            return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 2)));
        }
    }
    const char* expected = type == kIntType ? "32-bit integer" : type == kTextType ? "text" : "value of a known type";
    Log::Warning("store '", file.string(), "': '", key, "' holds no ", expected, "; reading it as absent");
    return std::nullopt;
}

/// Runs one statement and returns the first column of its first row.
struct StatementRun {
    int code = SQLITE_OK;
    std::string firstValue;
};

StatementRun RunOnce(sqlite3* database, const char* sql) {
    StatementRun run;
    sqlite3_stmt* statement = nullptr;
    run.code = sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    if (run.code != SQLITE_OK) return run;
    run.code = sqlite3_step(statement);
    if (run.code == SQLITE_ROW) {
        if (const unsigned char* text = sqlite3_column_text(statement, 0)) {
            run.firstValue = reinterpret_cast<const char*>(text);
        }
        run.code = SQLITE_OK;
    } else if (run.code == SQLITE_DONE) {
        run.code = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    return run;
}

/// Closing the connection then leaves the -wal file as it is instead of folding it into
/// the database file. Every commit is already in the -wal file when it returns, so a
/// checkpoint at close adds nothing against a crash; it would only cost two fdatasyncs
/// as the program exits. The next session reads the -wal file as it opens, and SQLite's
/// automatic checkpoint folds it in during a session once it has grown.
void DisableCheckpointOnClose(sqlite3* database) {
    const int code = sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (code != SQLITE_OK) {
        Log::Warning("store '", sqlite3_db_filename(database, "main"),
                     "': cannot disable the checkpoint on close: ", sqlite3_errstr(code));
    }
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += std::string(suffix);
    return result;
}

/// Why the store cannot be written, or empty when it can: the folder must take new
/// files (the -wal and -shm journal files, a copy moved aside) and the file, when it
/// exists, must be writable.
std::string WriteDenial(const fs::path& folder, const fs::path& file) {
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        return Log::Concat("the folder '", folder.string(), "' is not writable: ", Reason(errno));
    }
    if (::access(file.c_str(), W_OK) != 0 && errno != ENOENT) {
        return Log::Concat("the file is not writable: ", Reason(errno));
    }
    return {};
}

/// A "file:" URI for `file` (absolute), for opening it read-only. SQLite reads a
/// write-ahead-logged database through its -shm index, which it cannot create in a
/// folder it cannot write. Without a journal (-wal, or -journal when the file system
/// had no write-ahead log) every commit is in the database file itself, which can then
/// be read as immutable, without any index or lock; with one, its commits are only seen
/// through the journal, which SQLite reads as usual.
std::string ReadOnlyUri(const fs::path& file) {
    std::string uri = "file:";
    for (const unsigned char c : file.native()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           std::string_view("/-._~").find(static_cast<char>(c)) != std::string_view::npos;
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        }
    }
    if (!Files::Exists(WithSuffix(file, "-wal")) && !Files::Exists(WithSuffix(file, "-journal"))) {
        uri += "?immutable=1";
    }
    return uri;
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

/// Why a connection failed decides what Open may do about it.
enum class ConnectFailure {
    None,
    Damaged,  // SQLite reports the file corrupt or not a database: it may be moved aside
    InUse,    // another connection holds the file locked
    Other,    // anything else (permissions, a folder in the way, ...): the file is left alone
};

}  // namespace

struct KeyValueStore::Connection {
    std::unique_ptr<KeyValueStore> store;  // null when the connection failed
    std::string error;                     // what failed, with SQLite's message
    ConnectFailure failure = ConnectFailure::None;
};

void KeyValueStore::DatabaseCloser::operator()(sqlite3* database) const {
    if (sqlite3_close(database) != SQLITE_OK) {
        Log::Error("closing store '", sqlite3_db_filename(database, "main"), "' failed: ", sqlite3_errmsg(database));
    }
}

void KeyValueStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

KeyValueStore::KeyValueStore(fs::path file, Database database, bool readOnly)
    : file(std::move(file)), readOnly(readOnly), database(std::move(database)) {}

KeyValueStore::~KeyValueStore() = default;

KeyValueStore::Connection KeyValueStore::Connect(const fs::path& file, bool readOnly) {
    sqlite3* raw = nullptr;
    int openCode = SQLITE_OK;
    if (readOnly) {
        std::error_code error;
        const fs::path absolute = fs::absolute(file, error);
        if (error) return Connection{nullptr, "cannot resolve the path: " + error.message(), ConnectFailure::Other};
        openCode = sqlite3_open_v2(ReadOnlyUri(absolute).c_str(), &raw,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    } else {
        openCode = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                   nullptr);
    }
    Database database(raw);  // SQLite hands out a handle even when opening fails; it must be closed
    const auto failedOn = [](sqlite3* handle, int code, std::string_view step) {
        std::string message = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(code);
        const int primary = code & 0xff;
        // "unable to open database file" alone does not say why; the operating system does.
        if (primary == SQLITE_CANTOPEN && handle && sqlite3_system_errno(handle) != 0) {
            message += " (" + Reason(sqlite3_system_errno(handle)) + ")";
        }
        const ConnectFailure failure = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? ConnectFailure::Damaged
                                       : primary == SQLITE_BUSY || primary == SQLITE_LOCKED ? ConnectFailure::InUse
                                                                                              : ConnectFailure::Other;
        return Connection{nullptr, Log::Concat(step, ": ", message), failure};
    };
    const auto failed = [&](int code, std::string_view step) { return failedOn(database.get(), code, step); };
    if (openCode != SQLITE_OK) return failed(openCode, "opening");
    sqlite3_busy_timeout(database.get(), kBusyTimeoutMilliseconds);
    // Never a checkpoint at close: besides its cost, before the file has passed the
    // checks it would fold the -wal file into a damaged database and delete it, when it
    // has to be kept as it is.
    DisableCheckpointOnClose(database.get());

    // Checked before anything is written, so a damaged file is kept exactly as it was found.
    StatementRun run = RunOnce(database.get(), "PRAGMA quick_check");
    if (run.code != SQLITE_OK) return failed(run.code, "checking integrity");
    if (run.firstValue != "ok") {
        return Connection{nullptr, "integrity check failed: " + run.firstValue, ConnectFailure::Damaged};
    }

    if (!readOnly) {
        // Write-ahead log with synchronous=NORMAL: a commit appends to the -wal file with
        // write() before the call returns, so once SetInt returns the data is in the
        // operating system's hands and survives any crash or kill of this process. Only a
        // power loss or OS crash can drop the last commits (never corrupt the file); the
        // fsync per write that FULL adds would cost milliseconds for no gain against crashes.
        run = RunOnce(database.get(), "PRAGMA journal_mode = WAL");
        if (run.code != SQLITE_OK) return failed(run.code, "switching to write-ahead logging");
        if (run.firstValue != "wal") {
            Log::Warning("store '", file.string(), "' runs in journal mode '", run.firstValue,
                         "' (no write-ahead log on this file system); writes are slower but still durable");
        }
        run = RunOnce(database.get(), "PRAGMA synchronous = NORMAL");
        if (run.code != SQLITE_OK) return failed(run.code, "setting synchronous mode");
        run = RunOnce(database.get(), kCreateTable);
        if (run.code != SQLITE_OK) return failed(run.code, "creating the table");
        // The folder lock makes this the only process working on the file, so SQLite may
        // keep its file locks for the whole session instead of taking and dropping them
        // around every commit (six system calls each time). Set after the write-ahead log
        // is in use, so that its -shm index stays on disk, where a read-only open after a
        // crash needs it.
        run = RunOnce(database.get(), "PRAGMA locking_mode = EXCLUSIVE");
        if (run.code != SQLITE_OK) return failed(run.code, "taking the file for this process");
    }

    std::unique_ptr<KeyValueStore> store(new KeyValueStore(file, std::move(database), readOnly));
    sqlite3* handle = store->database.get();
    if (!readOnly) {
        const std::pair<Statement KeyValueStore::*, const char*> statements[] = {
            {&KeyValueStore::upsertEntry, kUpsertEntry},
            {&KeyValueStore::deleteEntry, kDeleteEntry},
            {&KeyValueStore::deleteEntries, kDeleteEntries},
        };
        for (const auto& [member, sql] : statements) {
            sqlite3_stmt* statement = nullptr;
            const int code = sqlite3_prepare_v3(handle, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
            (store.get()->*member).reset(statement);
            if (code != SQLITE_OK) {
                return Connection{nullptr, Log::Concat("preparing \"", sql, "\": ", sqlite3_errmsg(handle)),
                                  ConnectFailure::Other};
            }
        }
    }
    if (const int code = store->Load(); code != SQLITE_OK) return failedOn(handle, code, "loading the values");
    return Connection{std::move(store), {}, ConnectFailure::None};
}

int KeyValueStore::Load() {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(database.get(), kSelectEntries, -1, &raw, nullptr);
    const Statement select(raw);
    if (code != SQLITE_OK) return code;
    while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        const std::string key(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(raw, 0)));
        if (std::optional<Value> value = ReadValue(raw, file, key)) entries.emplace(key, std::move(*value));
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

Result<std::unique_ptr<KeyValueStore>> KeyValueStore::Open(const fs::path& file, Access access) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::string readOnlyReason = "read-only access was asked for";
    if (access == Access::ReadWrite) {
        if (Result<void> made = Files::CreateFolders(folder); !made) {
            return Error{"cannot open store: " + made.ErrorText()};
        }
        readOnlyReason = WriteDenial(folder, file);
    }

    if (!readOnlyReason.empty()) {
        Connection connection = Connect(file, true);
        if (connection.failure == ConnectFailure::Damaged) {
            return Error{Log::Concat("store '", file.string(), "' is damaged (", connection.error, ") but read-only (",
                                     readOnlyReason, "), so it was left as it is")};
        }
        if (!connection.store) {
            return Error{Log::Concat("cannot open store '", file.string(), "' read-only (", readOnlyReason,
                                     "): ", connection.error)};
        }
        Log::Warning("store '", file.string(), "' is read-only (", readOnlyReason,
                     "): progress and settings will not be saved");
        return std::move(connection.store);
    }

    Result<std::unique_ptr<InstanceLock>> locked = InstanceLock::Acquire(folder);
    if (!locked) return Error{Log::Concat("cannot open store '", file.string(), "': ", locked.ErrorText())};

    Connection first = Connect(file, false);
    if (first.failure == ConnectFailure::InUse) {
        return Error{Log::Concat("cannot open store '", file.string(), "', it is in use: ", first.error)};
    }
    if (first.failure == ConnectFailure::Other) {
        return Error{Log::Concat("cannot open store '", file.string(), "': ", first.error)};
    }
    std::unique_ptr<KeyValueStore> store = std::move(first.store);
    if (first.failure == ConnectFailure::Damaged) {
        Result<fs::path> kept = MoveAside(file);
        if (!kept) {
            return Error{Log::Concat("store '", file.string(), "' is damaged (", first.error, ") and ",
                                     kept.ErrorText())};
        }
        Log::Warning("store '", file.string(), "' is damaged (", first.error, "); kept it as '",
                     kept.Value().string(), "' and started a fresh store");
        Connection fresh = Connect(file, false);
        if (!fresh.store) {
            return Error{Log::Concat("cannot create a fresh store at '", file.string(), "': ", fresh.error)};
        }
        store = std::move(fresh.store);
    }
    store->lock = std::move(locked).Value();
    return store;
}

Result<KeyValueStore::Durability> KeyValueStore::QueryDurability() const {
    const StatementRun journal = RunOnce(database.get(), "PRAGMA journal_mode");
    const StatementRun synchronous = RunOnce(database.get(), "PRAGMA synchronous");
    if (journal.code != SQLITE_OK || synchronous.code != SQLITE_OK) {
        return Error{Log::Concat("store '", file.string(), "': querying the durability settings failed: ",
                                 sqlite3_errmsg(database.get()))};
    }
    Durability durability{journal.firstValue, 0};
    const char* end = synchronous.firstValue.data() + synchronous.firstValue.size();
    if (std::from_chars(synchronous.firstValue.data(), end, durability.synchronous).ptr != end) {
        return Error{Log::Concat("store '", file.string(), "': unexpected synchronous setting '",
                                 synchronous.firstValue, "'")};
    }
    return durability;
}

std::optional<int> KeyValueStore::TryGetInt(std::string_view key) const {
    const auto found = entries.find(key);
    if (found == entries.end()) return std::nullopt;
    if (const int* value = std::get_if<int>(&found->second)) return *value;
    return std::nullopt;
}

std::optional<std::string> KeyValueStore::TryGetString(std::string_view key) const {
    const auto found = entries.find(key);
    if (found == entries.end()) return std::nullopt;
    if (const std::string* text = std::get_if<std::string>(&found->second)) return *text;
    return std::nullopt;
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    return TryGetInt(key).value_or(defaultValue);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto found = entries.find(key);
    if (found != entries.end()) {
        if (const std::string* text = std::get_if<std::string>(&found->second)) return *text;
    }
    return std::string(defaultValue);
}

bool KeyValueStore::HasKey(std::string_view key) const { return entries.contains(key); }

std::vector<std::string> KeyValueStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries.size());
    for (const auto& entry : entries) keys.push_back(entry.first);
    return keys;
}

bool KeyValueStore::RunWrite(sqlite3_stmt* statement, int bindCode, std::string_view action, std::string_view key) {
    ResetOnExit reset{statement};
    errno = 0;
    if (bindCode == SQLITE_OK && sqlite3_step(statement) == SQLITE_DONE) {
        PersistDataFolder();
        return true;
    }
    const int system = errno;
    sqlite3* handle = sqlite3_db_handle(statement);
    std::string reason = sqlite3_errmsg(handle);
    // "disk I/O error" alone does not say why; the operating system does (a full disk, a file
    // too large). SQLite keeps no system error for a failed write, so errno is read at once.
    const int primary = sqlite3_errcode(handle) & 0xff;
    if ((primary == SQLITE_IOERR || primary == SQLITE_FULL) && system != 0) reason += " (" + Reason(system) + ")";
    Log::Error("store '", file.string(), "': ", action, " '", key, "' failed: ", reason);
    if (!writeFailure) writeFailure = std::move(reason);
    return false;
}

void KeyValueStore::Remember(std::string_view key, Value value) {
    if (const auto found = entries.find(key); found != entries.end()) {
        found->second = std::move(value);
    } else {
        entries.emplace(std::string(key), std::move(value));
    }
}

// Each write reaches the disk first and memory only once it has: a failed write
// leaves both as they were. A read-only store keeps its writes in memory alone.

void KeyValueStore::SetInt(std::string_view key, int value) {
    if (!readOnly) {
        sqlite3_stmt* upsert = upsertEntry.get();
        int code = BindKey(upsert, key);
        if (code == SQLITE_OK) code = sqlite3_bind_int(upsert, 2, kIntType);
        if (code == SQLITE_OK) code = sqlite3_bind_int(upsert, 3, value);
        if (!RunWrite(upsert, code, "writing", key)) return;
    }
    Remember(key, value);
}

void KeyValueStore::SetString(std::string_view key, std::string_view text) {
    if (!readOnly) {
        sqlite3_stmt* upsert = upsertEntry.get();
        int code = BindKey(upsert, key);
        if (code == SQLITE_OK) code = sqlite3_bind_int(upsert, 2, kTextType);
        if (code == SQLITE_OK) code = BindText(upsert, 3, text);
        if (!RunWrite(upsert, code, "writing", key)) return;
    }
    Remember(key, std::string(text));
}

void KeyValueStore::DeleteKey(std::string_view key) {
    if (!readOnly) {
        sqlite3_stmt* remove = deleteEntry.get();
        if (!RunWrite(remove, BindKey(remove, key), "deleting", key)) return;
    }
    if (const auto found = entries.find(key); found != entries.end()) entries.erase(found);
}

void KeyValueStore::DeleteAll() {
    if (!readOnly && !RunWrite(deleteEntries.get(), SQLITE_OK, "deleting", "every key")) return;
    entries.clear();
}

}  // namespace Engine
