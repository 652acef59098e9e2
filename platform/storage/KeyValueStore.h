#pragma once
// Persistent key-value store (settings, progress, counters) in one SQLite file.
// Values are 32-bit integers or texts under case-sensitive keys; each key holds one
// value of one type. Every value is loaded when the store opens and read from memory;
// every write is on disk, safe from a crash of the process, by the time the call
// returns (in the browser it is then being copied to IndexedDB: PersistDataFolder).
// One process at a time has a store's folder open for writing.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/Result.h"
#include "platform/storage/InstanceLock.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

class KeyValueStore {
public:
    enum class Access {
        ReadWrite,  // read-only only when the file or its folder cannot be written
        ReadOnly,   // as if neither could be written
    };

    /// Opens the store in `file`.
    ///
    /// Writable: creates the file and its parent folders when missing and locks the
    /// folder (InstanceLock; a browser has none) for the store's lifetime; fails,
    /// naming the folder, while another process holds it. A file that SQLite finds damaged or not a database is
    /// renamed to "<file>.corrupt-<timestamp>" (with its -wal and -shm files), a warning
    /// names both paths, and a fresh store takes its place. Any other failure (no
    /// permission to read, a folder in the way, a lock held by another program) leaves
    /// every file as it is and fails with one line that says what is wrong.
    ///
    /// Read-only (the file or its folder is not writable, or Access::ReadOnly): one
    /// warning says that changes will not be saved; the store serves the saved values,
    /// keeps writes in memory for the session and never writes to its folder. A file
    /// that is missing or damaged then fails and is left as it is.
    static Result<std::unique_ptr<KeyValueStore>> Open(const std::filesystem::path& file,
                                                       Access access = Access::ReadWrite);

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    /// True when writes last only for the session (see Open).
    bool IsReadOnly() const { return readOnly; }
    /// The store's file, as given to Open.
    const std::filesystem::path& File() const { return file; }
    /// Why the first write that failed since the store opened failed (SQLite's
    /// message and, when it has one, the operating system's reason, such as
    /// "No space left on device"); empty while every write has reached the disk.
    /// The owner decides what a lost write means for the program.
    const std::optional<std::string>& WriteFailure() const { return writeFailure; }

    // Reads come from memory and cannot fail. A key stored with the other type counts
    // as absent. Use from one thread at a time.

    [[nodiscard]] std::optional<int> TryGetInt(std::string_view key) const;
    [[nodiscard]] std::optional<std::string> TryGetString(std::string_view key) const;
    [[nodiscard]] int GetInt(std::string_view key, int defaultValue) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue) const;
    /// True when the key holds a value of either type.
    bool HasKey(std::string_view key) const;
    /// Every key that holds a value, in ascending order.
    [[nodiscard]] std::vector<std::string> Keys() const;

    // Writes replace whatever the key held, of either type. A write that fails is
    // logged with the key, changes nothing, in memory or on disk, and is kept as
    // the WriteFailure when it is the first.

    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view text);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// How the connection commits, as SQLite reports it.
    struct Durability {
        std::string journalMode;  // "wal" for a write-ahead log
        int synchronous = 0;      // 0 off, 1 normal, 2 full, 3 extra
    };
    Result<Durability> QueryDurability() const;

private:
    struct DatabaseCloser {
        void operator()(sqlite3* database) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;
    using Value = std::variant<int, std::string>;

    struct Connection;
    static Connection Connect(const std::filesystem::path& file, bool readOnly);

    KeyValueStore(std::filesystem::path file, Database database, bool readOnly);

    /// Reads every row into `entries`; returns SQLite's result code.
    int Load();
    void Remember(std::string_view key, Value value);
    /// Steps a bound write statement to completion; a failure is logged with
    /// the key and noted as the WriteFailure when it is the first.
    bool RunWrite(sqlite3_stmt* statement, int bindCode, std::string_view action, std::string_view key);

    std::filesystem::path file;
    bool readOnly;
    std::unique_ptr<InstanceLock> lock;  // declared before the database, so it is released after it closes
    Database database;               // declared before the statements, so they are finalized first
    Statement upsertEntry;           // the write statements are not prepared when read-only
    Statement deleteEntry;
    Statement deleteEntries;
    std::map<std::string, Value, std::less<>> entries;
    std::optional<std::string> writeFailure;
};

}  // namespace Engine
