/*
 * Tests a writable KeyValueStore on a real file: what survives a reopen, how keys and types
 * behave, and how failures to open or write are reported. Persistence tests let one store go out
 * of scope and open the same path again, so the second store knows only what reached the files.
 * Where the store's own calls cannot produce a state, a plain SQLite connection plants odd rows or
 * holds a lock. Failing writes are provoked in a child process by a limit on file size, which
 * would otherwise stay in force for later tests.
 */
#include "platform/storage/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <string>

#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "tests/platform/files/TempFolder.h"
#include "tests/platform/storage/ChildProcess.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

class KeyValueStoreTest : public ::testing::Test {
protected:
    // A failed open is recorded but does not end the test, since ASSERT cannot be used in a
    // function that returns a value. Callers get null and must assert the pointer before using it.
    std::unique_ptr<KeyValueStore> OpenStore() {
        Result<std::unique_ptr<KeyValueStore>> opened = KeyValueStore::Open(file);
        EXPECT_TRUE(opened.Ok()) << opened.ErrorText();
        return opened.Ok() ? std::move(opened).Value() : nullptr;
    }

    /// No file of the process may grow any more, so no commit can reach the
    /// store's write-ahead log (the failure a full disk gives). Only in a child:
    /// the limit holds for the whole process.
    void StopFilesGrowing() {
        fs::path journal = file;
        journal += "-wal";
        std::error_code error;
        // The -wal file must exist by now, so the store has to be open with something written to
        // it before this is called.
        const auto size = static_cast<rlim_t>(fs::file_size(journal, error));
        ASSERT_FALSE(error) << error.message();
        // By default a write past the limit kills the process with this signal. With the signal
        // ignored, the write fails with EFBIG instead and the store gets to handle the error.
        ASSERT_NE(signal(SIGXFSZ, SIG_IGN), SIG_ERR);
        // The limit equals the log's present size, so a commit that appends to the log fails at
        // once. The hard limit is lowered with the soft one.
        const rlimit limit{size, size};
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0) << std::strerror(errno);
    }

    TempFolder folder;
    fs::path file = folder / "store.db";
};

TEST_F(KeyValueStoreTest, ValuesSurviveReopen) {
    // Keys are made from the values, for example "int-1", so each number has an entry of its own.
    const int ints[] = {0, 1, -1, 42, INT_MIN, INT_MAX};
    // Covers empty text, multi-byte characters, a zero byte inside the text and a value far larger
    // than a database page. The explicit length 3 is needed because a plain literal would end at
    // the zero byte and give just "a".
    const std::string texts[] = {"", "hello", "gr\u00f6\u00dfe \u2713", std::string("a\0b", 3),
                                 std::string(100'000, 'x')};
    {
        auto store = OpenStore();
        ASSERT_TRUE(store);
        for (int value : ints) store->SetInt("int" + std::to_string(value), value);
        for (std::size_t i = 0; i < std::size(texts); ++i) store->SetString("text" + std::to_string(i), texts[i]);
    }
    auto store = OpenStore();
    ASSERT_TRUE(store);
    // TryGetInt tells a stored 0 from a missing key, which GetInt with a default of 0 could not.
    // The same goes for the empty text below.
    for (int value : ints) EXPECT_EQ(store->TryGetInt("int" + std::to_string(value)), value);
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        EXPECT_EQ(store->TryGetString("text" + std::to_string(i)), texts[i]) << "text" << i;
    }
}

// Closing costs no checkpoint: the commits stay in the -wal file, the database file
// is left as the session found it, and the next sessions read every commit back.
TEST_F(KeyValueStoreTest, ClosingLeavesTheJournalToTheNextOpen) {
    fs::path journal = file;
    journal += "-wal";
    for (int session = 1; session <= 3; ++session) {
        // Empty in session 1, when there is no file yet. That session creates the database, so the
        // comparison below starts with session 2.
        const std::string before = fs::exists(file) ? Files::ReadText(file).Value() : std::string();
        {
            auto store = OpenStore();
            ASSERT_TRUE(store);
            // Session 3 expects 1 under session1 and 2 under session2, although neither value was
            // folded into the database file by a closing store.
            for (int earlier = 1; earlier < session; ++earlier) {
                EXPECT_EQ(store->TryGetInt("session" + std::to_string(earlier)), earlier) << "in session " << session;
            }
            store->SetInt("session" + std::to_string(session), session);
        }
        // SQLite normally checkpoints and deletes the -wal file when the last connection closes,
        // so finding it here shows that this step did not happen.
        ASSERT_TRUE(fs::exists(journal)) << "session " << session << " folded its journal in as it closed";
        EXPECT_GT(fs::file_size(journal), 0u);
        if (session > 1) {
            EXPECT_EQ(Files::ReadText(file).Value(), before) << "session " << session << " rewrote the file";
        }
    }
}

TEST_F(KeyValueStoreTest, MissingKeysGiveDefaults) {
    auto store = OpenStore();
    ASSERT_TRUE(store);
    // Defaults other than 0 and "" make sure the caller's value comes back, not merely an empty
    // one.
    EXPECT_EQ(store->GetInt("missing", -7), -7);
    EXPECT_EQ(store->GetString("missing", "fallback"), "fallback");
    EXPECT_EQ(store->TryGetInt("missing"), std::nullopt);
    EXPECT_EQ(store->TryGetString("missing"), std::nullopt);
    EXPECT_FALSE(store->HasKey("missing"));
}

TEST_F(KeyValueStoreTest, KeyOfOneTypeReadsAsAbsentForTheOther) {
    auto store = OpenStore();
    ASSERT_TRUE(store);
    store->SetInt("number", 5);
    store->SetString("text", "7");

    // Nothing is converted: 5 is not served as "5", nor "7" as 7. HasKey, by contrast, answers for
    // the key whatever its type.
    EXPECT_EQ(store->GetString("number", "default"), "default");
    EXPECT_EQ(store->TryGetString("number"), std::nullopt);
    EXPECT_EQ(store->GetInt("text", -1), -1);
    EXPECT_EQ(store->TryGetInt("text"), std::nullopt);
    EXPECT_TRUE(store->HasKey("number"));
    EXPECT_TRUE(store->HasKey("text"));

    // A write of the other type replaces the value: one key holds one value.
    store->SetString("number", "now text");
    EXPECT_EQ(store->TryGetInt("number"), std::nullopt);
    EXPECT_EQ(store->GetString("number", ""), "now text");
}

TEST_F(KeyValueStoreTest, KeysAreCaseSensitive) {
    auto store = OpenStore();
    ASSERT_TRUE(store);
    store->SetInt("Score", 1);
    store->SetInt("score", 2);
    EXPECT_EQ(store->GetInt("Score", 0), 1);
    EXPECT_EQ(store->GetInt("score", 0), 2);
    EXPECT_FALSE(store->HasKey("SCORE"));
}

TEST_F(KeyValueStoreTest, WriteReplacesValue) {
    auto store = OpenStore();
    ASSERT_TRUE(store);
    store->SetInt("coins", 10);
    store->SetInt("coins", -3);
    store->SetString("name", "first");
    store->SetString("name", "second");
    EXPECT_EQ(store->GetInt("coins", 0), -3);
    EXPECT_EQ(store->GetString("name", ""), "second");
}

TEST_F(KeyValueStoreTest, DeletionsLastAcrossReopen) {
    {
        auto store = OpenStore();
        ASSERT_TRUE(store);
        store->SetInt("a", 1);
        store->SetString("b", "2");
        store->SetInt("c", 3);
        store->DeleteKey("a");
        // Deleting a key that was never written must do no harm to the others.
        store->DeleteKey("never-written");
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_TRUE(store->HasKey("b"));
    }
    {
        auto store = OpenStore();
        ASSERT_TRUE(store);
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_EQ(store->GetString("b", ""), "2");
        // The second session deletes rows it did not write itself; the third open then shows that
        // the deletion reached the files.
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("b"));
    }
    auto store = OpenStore();
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_FALSE(store->HasKey("c"));
}

TEST_F(KeyValueStoreTest, OpenCreatesParentFolders) {
    // Neither folder exists yet, so the open has to create both before it can create the file.
    file = folder / "deep" / "er" / "store.db";
    auto store = OpenStore();
    ASSERT_TRUE(store);
    store->SetInt("k", 1);
    EXPECT_TRUE(Files::Exists(file));
}

TEST_F(KeyValueStoreTest, OpenFailsWithPathWhenNoStoreCanBeCreated) {
    ASSERT_TRUE(Files::WriteText(folder / "plain-file", "x").Ok());
    // The parent is a regular file, so neither the folder nor a store inside it can be created.
    const fs::path impossible = folder / "plain-file" / "store.db";

    Result<std::unique_ptr<KeyValueStore>> opened = KeyValueStore::Open(impossible);
    ASSERT_FALSE(opened.Ok());
    EXPECT_NE(opened.ErrorText().find(impossible.parent_path().string()), std::string::npos) << opened.ErrorText();
}

TEST_F(KeyValueStoreTest, FailedWritesLeaveTheValuesAsTheyWere) {
    struct Case {
        const char* name;
        void (*write)(KeyValueStore& store);
        const char* logged;  // the key the error names
    };
    // The cases cover adding, replacing with the same or the other type, and both deletions.
    // DeleteAll has no single key to name, so its error is matched by "every key".
    static constexpr Case cases[] = {
        {"int under a new key", [](KeyValueStore& s) { s.SetInt("lives", 3); }, "'lives'"},
        {"int over an int", [](KeyValueStore& s) { s.SetInt("kept", 5); }, "'kept'"},
        {"text over an int", [](KeyValueStore& s) { s.SetString("kept", "x"); }, "'kept'"},
        {"text over a text", [](KeyValueStore& s) { s.SetString("label", "second"); }, "'label'"},
        {"deletion", [](KeyValueStore& s) { s.DeleteKey("kept"); }, "'kept'"},
        {"deletion of everything", [](KeyValueStore& s) { s.DeleteAll(); }, "every key"},
    };
    // In a child, since the file size limit holds for the whole process.
    const ChildOutcome outcome = RunInChild([&] {
        // Opened inside the child because an SQLite connection must not be carried across a fork.
        auto store = OpenStore();
        ASSERT_TRUE(store);
        // These two commits succeed; they provide the values to protect and the -wal file that
        // StopFilesGrowing measures.
        store->SetInt("kept", 1);
        store->SetString("label", "first");

        ASSERT_NO_FATAL_FAILURE(StopFilesGrowing());

        // All cases share one store. Since none of the writes may take effect, each case starts
        // from kept = 1 and label = "first", and one that did take effect would fail the checks
        // below.
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // A new capture for each case, because three of them log the key 'kept' and each count
            // must be 1.
            LogCapture log;
            c.write(*store);
            EXPECT_EQ(log.Count(LogLevel::Error, c.logged), 1);

            // Reads come from memory: they still see the values and report nothing.
            EXPECT_EQ(store->TryGetInt("kept"), 1);
            EXPECT_EQ(store->TryGetString("label"), "first");
            EXPECT_FALSE(store->HasKey("lives"));
            // Together with the count above this means one error per failed write and nothing from
            // the three reads.
            EXPECT_EQ(log.Lines().size(), 1u);
        }
    });
    // Expectations that fail in the child are recorded in the child's memory, so the parent learns
    // of them through the outcome alone.
    EXPECT_EQ(outcome, ChildOutcome::Passed) << "the child's failures are printed above";
}

TEST_F(KeyValueStoreTest, FirstFailedWriteIsKeptWithTheSystemsReason) {
    const ChildOutcome outcome = RunInChild([&] {
        auto store = OpenStore();
        ASSERT_TRUE(store);
        store->SetInt("kept", 1);
        // A successful write leaves no failure behind.
        EXPECT_EQ(store->WriteFailure(), std::nullopt);

        ASSERT_NO_FATAL_FAILURE(StopFilesGrowing());

        LogCapture log;
        store->SetInt("lives", 3);
        ASSERT_TRUE(store->WriteFailure());
        // Copied before the next failing write, so there is something to compare with afterwards.
        const std::string first = *store->WriteFailure();
        // The operating system's reason, which SQLite's "disk I/O error" leaves out, in the log line too.
        const std::string reason = std::strerror(EFBIG);
        EXPECT_NE(first.find(reason), std::string::npos) << first;
        EXPECT_EQ(log.Count(LogLevel::Error, reason), 1);

        // A different operation on a different key fails here, so a replaced message would not
        // match the first one.
        store->DeleteKey("kept");
        EXPECT_EQ(store->WriteFailure(), first) << "the first failure is the one kept";
    });
    EXPECT_EQ(outcome, ChildOutcome::Passed) << "the child's failures are printed above";
}

TEST_F(KeyValueStoreTest, RowsThatHoldNoValueOfTheirTypeReadAsAbsentAndAreNamedAtOpen) {
    { ASSERT_TRUE(OpenStore()); }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // Each row is key, type and value, where type 0 reads as an int and 1 as text. 4294967296 is 2
    // to the power 32, which would become 0 if cut to 32 bits; 'abc' is no number, x'00ff' is a
    // blob rather than text, and 5 is neither type.
    ASSERT_EQ(sqlite3_exec(other,
                           "INSERT INTO entries VALUES ('good', 0, 12), ('wide', 0, 4294967296), "
                           "('word', 0, 'abc'), ('blob', 1, x'00ff'), ('kind', 5, 1), ('text', 1, 'fine')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);

    LogCapture log;
    auto store = OpenStore();
    ASSERT_TRUE(store);
    for (const std::string bad : {"wide", "word", "blob", "kind"}) {
        EXPECT_EQ(log.Count(LogLevel::Warning, "'" + bad + "'"), 1) << bad;
        EXPECT_FALSE(store->HasKey(bad)) << bad;
    }
    // Four bad rows give four lines, so the two good rows are not reported.
    EXPECT_EQ(log.Lines().size(), 4u);
    EXPECT_EQ(store->TryGetInt("good"), 12);
    EXPECT_EQ(store->TryGetString("text"), "fine");
    EXPECT_EQ(store->TryGetInt("wide"), std::nullopt) << "no silent truncation to 32 bits";

    store->SetInt("word", 4);
    EXPECT_EQ(store->GetInt("word", 0), 4) << "a write replaces the unreadable row";
}

TEST_F(KeyValueStoreTest, RunsWithWriteAheadLogAndSynchronousCommitsOnEveryOpen) {
    // SQLite remembers write-ahead mode in the file, but the synchronous setting belongs to the
    // connection, so a reopened store has to be checked as well as a new one.
    for (const char* session : {"creating", "reopening"}) {
        SCOPED_TRACE(session);
        auto store = OpenStore();
        ASSERT_TRUE(store);
        Result<KeyValueStore::Durability> durability = store->QueryDurability();
        ASSERT_TRUE(durability.Ok()) << durability.ErrorText();
        EXPECT_EQ(durability.Value().journalMode, "wal");
        // NORMAL (1) or stronger: with OFF, commits only reach the operating system when it chooses.
        EXPECT_GE(durability.Value().synchronous, 1);
        store->SetInt("k", 1);
    }
}

TEST_F(KeyValueStoreTest, StorePathThatIsAFolderFailsAndIsLeftAlone) {
    // Creating the subfolder turns the store's own path into a folder, and one with content that
    // could be lost.
    ASSERT_TRUE(Files::CreateFolders(file / "inside").Ok());

    LogCapture log;
    Result<std::unique_ptr<KeyValueStore>> opened = KeyValueStore::Open(file);
    ASSERT_FALSE(opened.Ok());
    EXPECT_NE(opened.ErrorText().find(file.string()), std::string::npos) << opened.ErrorText();
    EXPECT_NE(opened.ErrorText().find(std::strerror(EISDIR)), std::string::npos) << opened.ErrorText();
    // The error has to stay on one line.
    EXPECT_EQ(opened.ErrorText().find('\n'), std::string::npos) << opened.ErrorText();
    EXPECT_TRUE(Files::IsFolder(file / "inside")) << "only a damaged database may be moved aside";
    for (const fs::path& entry : Files::ListFolder(folder.Path())) {
        EXPECT_EQ(entry.filename().string().find("corrupt"), std::string::npos) << entry;
    }
}

TEST_F(KeyValueStoreTest, StoreLockedByAnotherProcessIsNotMovedAside) {
    { ASSERT_TRUE(OpenStore()); }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // In write-ahead mode BEGIN EXCLUSIVE alone still lets readers in; the exclusive locking mode
    // is what shuts other connections out entirely.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
              SQLITE_OK);

    LogCapture log;
    Result<std::unique_ptr<KeyValueStore>> opened = KeyValueStore::Open(file);
    // Closed before the assertions, so a failing one cannot leave the connection open.
    sqlite3_close(other);

    ASSERT_FALSE(opened.Ok());
    EXPECT_NE(opened.ErrorText().find("in use"), std::string::npos) << opened.ErrorText();
    // A locked database is not a damaged one, so no file with "corrupt" in its name may appear.
    for (const fs::path& entry : Files::ListFolder(folder.Path())) {
        EXPECT_EQ(entry.filename().string().find("corrupt"), std::string::npos) << entry;
    }
}

}  // namespace
}  // namespace Engine
