#pragma once
// Persistent key-value store (settings, progress, counters) in one SQLite file.
// Values are 32-bit integers or texts under case-sensitive keys; each key holds one
// value of one type. Every write is on disk, safe from a crash of the process, by the
// time the call returns.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

class KeyValueStore {
public:
    /// Opens the store in `file`, creating it and its parent folders when missing. A file
    /// that is not a readable, intact store is renamed to "<file>.corrupt-<timestamp>"
    /// (with its -wal and -shm files), a warning names both paths, and a fresh store
    /// takes its place. Fails when no working store can be had at `file`, for instance
    /// when another process holds it locked.
    static Result<std::unique_ptr<KeyValueStore>> Open(const std::filesystem::path& file);

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Reads. A key stored with the other type counts as absent. Failures are logged with
    // the key and read as absent. Use from one thread at a time.

    std::optional<int> TryGetInt(std::string_view key) const;
    std::optional<std::string> TryGetString(std::string_view key) const;
    int GetInt(std::string_view key, int defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    /// True when the key holds a value of either type.
    bool HasKey(std::string_view key) const;

    // Writes replace whatever the key held, of either type. Failures are logged with the key.

    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view text);
    void DeleteKey(std::string_view key);
    void DeleteAll();

private:
    struct DatabaseCloser {
        void operator()(sqlite3* database) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    struct Connection;
    static Connection Connect(const std::filesystem::path& file);

    KeyValueStore(std::filesystem::path file, Database database);

    std::filesystem::path file;
    Database database;  // declared before the statements, so they are finalized first
    Statement selectEntry;
    Statement upsertEntry;
    Statement deleteEntry;
    Statement deleteEntries;
};

}  // namespace Engine
