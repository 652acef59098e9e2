// A store opened read-only on request: the same path a store takes when its file or
// folder is not writable, reachable here without changing permissions.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "platform/storage/KeyValueStore.h"
#include "tests/platform/files/TempFolder.h"
#include "tests/platform/storage/StoreFiles.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Every test starts with an empty folder of its own; the store file exists only once the test
// calls Save or writes the file itself.
class KeyValueStoreReadOnlyTest : public ::testing::Test {
protected:
    // The store closes as `opened` goes out of scope, so no connection is left on the file when a
    // test goes on to open it read-only.
    void Save() {
        Result<std::unique_ptr<KeyValueStore>> opened = KeyValueStore::Open(file);
        ASSERT_TRUE(opened.Ok()) << opened.ErrorText();
        opened.Value()->SetInt("stage", 7);
        opened.Value()->SetString("name", "Ada");
    }

    static Result<std::unique_ptr<KeyValueStore>> OpenReadOnly(const fs::path& at) {
        return KeyValueStore::Open(at, KeyValueStore::Access::ReadOnly);
    }

    // Has to stay above `file`, whose initializer uses it: members are built in the order they are
    // declared.
    TempFolder folder;
    fs::path file = folder / "store.db";
};

// The bool says whether LeaveUnfinishedSession runs after Save.
class KeyValueStoreReadOnlySessionTest : public KeyValueStoreReadOnlyTest,
                                         public ::testing::WithParamInterface<bool> {};

TEST_P(KeyValueStoreReadOnlySessionTest, ServesSavedValuesKeepsChangesInMemoryAndTouchesNoFile) {
    const bool unfinishedSession = GetParam();
    Save();
    if (unfinishedSession) LeaveUnfinishedSession(file, "stage", 8);
    // The 8 from the unfinished session counts as saved, so a read-only open has to serve it
    // rather than the 7 that Save wrote.
    const int savedStage = unfinishedSession ? 8 : 7;
    // Taken after the last writer and before the read-only open, so a difference found later can
    // only come from the read-only session.
    const auto before = FolderState(folder.Path());
    {
        LogCapture log;
        Result<std::unique_ptr<KeyValueStore>> opened = OpenReadOnly(file);
        ASSERT_TRUE(opened.Ok()) << opened.ErrorText();
        KeyValueStore& store = *opened.Value();
        EXPECT_TRUE(store.IsReadOnly());
        EXPECT_EQ(store.GetInt("stage", 0), savedStage);
        EXPECT_EQ(store.GetString("name", ""), "Ada");

        // Overwriting, adding and deleting are each read back through the same store: the changes
        // must show here although none of them may reach the file.
        store.SetInt("stage", 9);
        store.SetString("name", "Bo");
        store.SetInt("coins", 3);
        EXPECT_EQ(store.GetInt("stage", 0), 9);
        EXPECT_EQ(store.GetString("name", ""), "Bo");
        store.DeleteKey("coins");
        EXPECT_FALSE(store.HasKey("coins"));
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("stage"));

        // An ASSERT, because the next lines index the first entry. Five changes have been made by
        // now, so a warning for each would give six lines.
        ASSERT_EQ(log.Lines().size(), 1u) << "one warning at open, nothing per write";
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
        EXPECT_NE(log.Lines()[0].message.find(file.string()), std::string::npos) << log.Lines()[0].message;
        EXPECT_NE(log.Lines()[0].message.find("will not be saved"), std::string::npos) << log.Lines()[0].message;
    }
    // Compared after the scope has ended, so files written or removed while closing would show up
    // too.
    EXPECT_EQ(FolderState(folder.Path()), before) << "a read-only store must not touch its folder";

    // The writable open comes last because it may change the folder itself. It must find the old
    // values, not 9, "Bo" or the emptiness DeleteAll left in memory.
    Result<std::unique_ptr<KeyValueStore>> reopened = KeyValueStore::Open(file);
    ASSERT_TRUE(reopened.Ok()) << reopened.ErrorText();
    EXPECT_EQ(reopened.Value()->GetInt("stage", 0), savedStage);
    EXPECT_EQ(reopened.Value()->GetString("name", ""), "Ada");
}

INSTANTIATE_TEST_SUITE_P(, KeyValueStoreReadOnlySessionTest, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "AfterUnfinishedSession" : "AfterClosedSession");
});

// Two outcomes pass: the open succeeds and serves the committed 7, or it fails with an error that
// names the file. Serving 99 is the one thing ruled out.
TEST_F(KeyValueStoreReadOnlyTest, UnfinishedRollbackTransactionIsNeverServed) {
    Save();
    // A store in rollback-journal mode (a file system without write-ahead logs), large
    // enough that a transaction spills changed pages into the file before it commits.
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &writer), SQLITE_OK);
    // Adds 3000 text rows of 40 characters each, about 120,000 bytes of values, so the table
    // covers many pages.
    ASSERT_EQ(sqlite3_exec(writer,
                           "PRAGMA journal_mode = DELETE; "
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                           "INSERT INTO entries SELECT 'filler' || i, 1, printf('%.40c', 'v') FROM n",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // SQLite connections must not be carried across a fork, so this one is closed first and the
    // child opens its own.
    sqlite3_close(writer);
    // Its writer dies inside such a transaction: only the hot -journal holds the committed pages.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        sqlite3* dying = nullptr;
        if (sqlite3_open(file.c_str(), &dying) != SQLITE_OK) _exit(2);
        // With a cache of one page, updating all the filler rows forces changed pages, the one
        // with stage = 99 among them, out to the file. There is no COMMIT, so the old pages exist
        // only in the journal.
        const char* sql =
            "PRAGMA cache_size = 1; BEGIN; UPDATE entries SET value = 99 WHERE key = 'stage'; "
            "UPDATE entries SET value = 'w' WHERE key LIKE 'filler%'";
        // _exit skips the closing of the connection, which would roll the transaction back. Code 0
        // means both updates ran, 2 that the open failed and 3 that the SQL failed.
        _exit(sqlite3_exec(dying, sql, nullptr, nullptr, nullptr) == SQLITE_OK ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    // In this journal mode a commit or rollback deletes the journal, so its presence proves the
    // transaction was cut off midway.
    ASSERT_TRUE(Files::Exists(folder / "store.db-journal"));

    LogCapture log;
    Result<std::unique_ptr<KeyValueStore>> opened = OpenReadOnly(file);
    // Undoing the transaction would mean writing the old pages back into the file, so a read-only
    // open may refuse instead.
    if (opened.Ok()) {
        EXPECT_EQ(opened.Value()->GetInt("stage", 0), 7) << "a value that was never committed";
    } else {
        EXPECT_NE(opened.ErrorText().find(file.string()), std::string::npos) << opened.ErrorText();
    }
}

TEST_F(KeyValueStoreReadOnlyTest, MissingStoreFailsAndIsNotCreated) {
    LogCapture log;
    Result<std::unique_ptr<KeyValueStore>> opened = OpenReadOnly(file);
    ASSERT_FALSE(opened.Ok());
    EXPECT_NE(opened.ErrorText().find(file.string()), std::string::npos) << opened.ErrorText();
    // The listing covers companion files such as a -wal as well as the database.
    EXPECT_TRUE(Files::ListFolder(folder.Path()).empty());
}

TEST_F(KeyValueStoreReadOnlyTest, DamagedStoreIsLeftWhereItIs) {
    // An SQLite database starts with a fixed text header, which a run of one repeated byte cannot
    // match.
    const std::string garbage(8192, '\x5a');
    ASSERT_TRUE(Files::WriteText(file, garbage).Ok());
    const auto before = FolderState(folder.Path());

    LogCapture log;
    Result<std::unique_ptr<KeyValueStore>> opened = OpenReadOnly(file);
    ASSERT_FALSE(opened.Ok()) << "a read-only store cannot be replaced by a fresh one";
    EXPECT_NE(opened.ErrorText().find(file.string()), std::string::npos) << opened.ErrorText();
    EXPECT_EQ(FolderState(folder.Path()), before);
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing 8192 bytes twice.
    EXPECT_TRUE(Files::ReadText(file).Value() == garbage);
}

}  // namespace
}  // namespace Engine
