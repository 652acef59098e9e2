// Drives the persistent store with arbitrary sequences of writes, deletes and
// reopenings, and plants arbitrary rows in its file between sessions (values of
// every SQLite type under either type tag, as a damaged or foreign file might
// hold). Checks that every value written through the store reads back exactly,
// before and after reopening, and that planted rows never crash a read nor
// read as both an integer and a text.

#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "fuzz/TempFolder.h"
#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"

namespace fs = std::filesystem;

namespace {

// Bounds the work of one input, since every operation is followed by a check of all the keys used
// so far.
constexpr int kMaxOperations = 48;
constexpr std::size_t kMaxTextLength = 64;

using Value = std::variant<int, std::string>;

// The abort is what makes the fuzzer record the current input as a failure.
[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "store fuzz check failed: %s\n", what);
    std::abort();
}

/// Writes one row straight into the store's table, bypassing the store.
void PlantRow(const fs::path& file, const std::string& key, int typeTag, FuzzedDataProvider& input) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) Fail("cannot open the store file to plant a row");
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO entries (key, type, value) VALUES (?1, ?2, ?3)", -1, &statement,
                       nullptr);
    // A failed prepare leaves the statement null. The entries table must already exist, so a store
    // has to have opened this file before a row is planted.
    if (!statement) Fail("cannot prepare the planting statement");
    sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    sqlite3_bind_int(statement, 2, typeTag);
    // The value's SQLite type is drawn separately from typeTag, so the two may disagree, which is
    // the damage being imitated.
    switch (input.ConsumeIntegralInRange(0, 3)) {
        case 0: sqlite3_bind_int64(statement, 3, input.ConsumeIntegral<std::int64_t>()); break;
        case 1: sqlite3_bind_double(statement, 3, input.ConsumeFloatingPoint<double>()); break;
        case 2: {
            // The text ends with this block, before the statement runs, so SQLITE_TRANSIENT is
            // needed to make SQLite take its own copy. The explicit size keeps embedded NUL bytes.
            const std::string text = input.ConsumeRandomLengthString(kMaxTextLength);
            sqlite3_bind_text64(statement, 3, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        default: {
            const std::string bytes = input.ConsumeRandomLengthString(kMaxTextLength);
            sqlite3_bind_blob64(statement, 3, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
            break;
        }
    }
    sqlite3_step(statement);  // a NOT NULL or type clash simply plants nothing
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

void CheckWritten(const Engine::KeyValueStore& store, const std::map<std::string, Value>& written) {
    for (const auto& [key, value] : written) {
        if (const int* number = std::get_if<int>(&value)) {
            // An absent result is unequal to any number, so a lost key fails here just as a
            // changed value does.
            if (store.TryGetInt(key) != *number) Fail("an integer did not read back");
            if (store.TryGetString(key)) Fail("an integer also read as a text");
        } else {
            if (store.TryGetString(key) != std::get<std::string>(value)) Fail("a text did not read back");
            if (store.TryGetInt(key)) Fail("a text also read as an integer");
        }
    }
}

void CheckPlanted(const Engine::KeyValueStore& store, const std::set<std::string>& planted) {
    for (const std::string& key : planted) {
        // A planted row may read as an integer, as a text or as neither; only both at once is an
        // error.
        if (store.TryGetInt(key) && store.TryGetString(key)) Fail("a planted row read as both types");
        (void)store.HasKey(key);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fuzz::TempFolder folder("sinkhole-fuzz-store");
    Engine::LogCapture quiet;
    FuzzedDataProvider input(data, size);
    const fs::path file = folder.path / "store.db";
    std::error_code ignored;
    // The folder outlives a single input, so the database and SQLite's side files are removed
    // first; otherwise rows from an earlier input would make a failure hard to reproduce.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(file.string() + suffix, ignored);

    auto open = [&] {
        auto opened = Engine::KeyValueStore::Open(file);
        // Planted rows must not prevent opening either: every reopening passes through here and a
        // refusal counts as a failure.
        if (!opened) Fail("a healthy store did not open");
        return std::move(opened.Value());
    };
    std::unique_ptr<Engine::KeyValueStore> store = open();
    // The model of the store's contents: written holds the exact values expected back, planted the
    // keys whose rows bypassed the store. Each operation keeps a key out of at least one of them.
    std::map<std::string, Value> written;
    std::set<std::string> planted;

    // Once the bytes run out, the provider returns the lowest value of a range. If the key takes
    // the last ones, the operation is 0 and stores the smallest int, and the loop then ends.
    for (int i = 0; i < kMaxOperations && input.remaining_bytes() > 0; ++i) {
        const std::string key = input.ConsumeRandomLengthString(kMaxTextLength);
        switch (input.ConsumeIntegralInRange(0, 5)) {
            case 0: {
                const int value = input.ConsumeIntegral<int>();
                store->SetInt(key, value);
                written[key] = value;
                // The store has overwritten any planted row, so the key is now held to the exact
                // check.
                planted.erase(key);
                break;
            }
            case 1: {
                const std::string value = input.ConsumeRandomLengthString(kMaxTextLength);
                store->SetString(key, value);
                written[key] = value;
                planted.erase(key);
                break;
            }
            case 2:
                store->DeleteKey(key);
                if (store->HasKey(key)) Fail("a deleted key is still there");
                written.erase(key);
                planted.erase(key);
                break;
            case 3: {
                // Plant a row while no store has the file open, then reopen.
                store.reset();
                PlantRow(file, key, input.ConsumeIntegralInRange(-1, 2), input);
                // The insert may have planted nothing and left an older row or none, so no exact
                // value can be expected for this key any more.
                written.erase(key);
                planted.insert(key);
                store = open();
                break;
            }
            case 4:
                // Closing comes first because the assignment alone would run open() while the old
                // store still had the file open.
                store.reset();
                store = open();
                break;
            // Reads with a fallback only have to return, whatever the key holds; the model does
            // not change.
            default:
                (void)store->GetInt(key, -7);
                (void)store->GetString(key, "fallback");
                break;
        }
        // All keys are checked, not just the one used, so an operation that disturbs another row
        // is caught at once.
        CheckWritten(*store, written);
        CheckPlanted(*store, planted);
    }
    // A last reopening, so that the final operations are also checked as read from the file.
    store.reset();
    store = open();
    CheckWritten(*store, written);
    CheckPlanted(*store, planted);
    return 0;
}
