// Opening a store that file permissions keep from being read or written. These run
// the opening in a child process without root privileges, since root ignores modes.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "tests/platform/files/TempFolder.h"
#include "tests/platform/storage/StoreFiles.h"
#include "tests/platform/storage/ChildProcess.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Records a failure without stopping, so TearDown still tries the second path when the first one
// fails.
void ChangeMode(const fs::path& path, mode_t mode) {
    if (::chmod(path.c_str(), mode) != 0) ADD_FAILURE() << "chmod " << path << ": " << std::strerror(errno);
}

/// A store saved with stage 7 and name "Ada", its folder and files handed to the
/// user the child runs as. Modes are restored afterwards so the folder can be removed.
class KeyValueStorePermissionTest : public ::testing::Test {
protected:
    // The store closes when this function returns, so both values are saved before a test changes
    // owners or modes.
    void SetUp() override {
        Result<std::unique_ptr<KeyValueStore>> opened = KeyValueStore::Open(file);
        ASSERT_TRUE(opened.Ok()) << opened.ErrorText();
        opened.Value()->SetInt("stage", 7);
        opened.Value()->SetString("name", "Ada");
    }
    // The folder comes first, because reaching the file takes search permission on it. The modes
    // are set outright, so a test may call this early and have it run again at the end.
    void TearDown() override {
        ChangeMode(folder.Path(), 0700);
        ChangeMode(file, 0600);
    }

    // Covers the files present at the moment of the call, so it belongs after whatever creates
    // them. Without root it changes nothing, as the child then runs as the same user.
    void HandOver() {
        Own(folder.Path());
        for (const auto& entry : fs::directory_iterator(folder.Path())) Own(entry.path());
    }

    // Declared before `file`, whose initialiser uses it.
    TempFolder folder;
    fs::path file = folder / "store.db";
};

// A way to make the store's file unreadable to the child. `deny` is a plain function pointer, so
// the lambdas in the table can't capture anything.
struct DeniedCase {
    const char* name;
    bool needsRoot;
    void (*deny)(const fs::path& file);
};
// GoogleTest would otherwise print the struct as raw bytes in its messages.
void PrintTo(const DeniedCase& c, std::ostream* out) { *out << c.name; }

// Joins the shared fixture with a parameter, which is what TEST_P needs when the fixture already
// derives from Test.
class KeyValueStoreDeniedTest : public KeyValueStorePermissionTest,
                                public ::testing::WithParamInterface<DeniedCase> {};

TEST_P(KeyValueStoreDeniedTest, OpenFailsInOneLineAndLeavesTheFileAlone) {
    if (GetParam().needsRoot && !RunningAsRoot()) GTEST_SKIP() << "only root can give the file to another user";
    HandOver();
    // Has to follow HandOver, which would otherwise give the file of the second case back to the
    // child's user.
    GetParam().deny(file);
    const auto before = FolderState(folder.Path());

    // The body runs in a copy of this process, so a failed ASSERT ends the lambda alone and just
    // the outcome comes back. The log and the store it opens are lost to the parent.
    const ChildOutcome outcome = RunUnprivileged([&] {
        LogCapture log;
        Result<std::unique_ptr<KeyValueStore>> opened = KeyValueStore::Open(file);
        ASSERT_FALSE(opened.Ok()) << "a store it cannot read must not open";
        const std::string& error = opened.ErrorText();
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        // The system's own text for EACCES must be in the message, so that a player or maintainer
        // can tell a permission problem from a damaged file.
        EXPECT_NE(error.find(std::strerror(EACCES)), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    });
    if (outcome == ChildOutcome::CannotDropRoot) GTEST_SKIP() << "root cannot switch to user " << kUnprivilegedId;
    EXPECT_EQ(outcome, ChildOutcome::Passed) << "the child's failures are printed above";
    // Compared in the parent, after the child has ended, so changes made while closing would show
    // as well.
    EXPECT_EQ(FolderState(folder.Path()), before) << "nothing in the folder may be renamed, created or rewritten";
}

// The prefix is left empty, so the tests go by the suite's name and the name of the case.
INSTANTIATE_TEST_SUITE_P(
    , KeyValueStoreDeniedTest,
    ::testing::Values(DeniedCase{"FileWithoutPermissions", false, [](const fs::path& file) { ChangeMode(file, 0); }},
                      DeniedCase{"FileOfAnotherUser", true,
                                 [](const fs::path& file) {
                                     // Back to root with mode 0600: the child, neither the owner
                                     // nor root, gets no access. The case above needs no second
                                     // user, since mode 0 shuts out the owner too.
                                     ASSERT_EQ(::lchown(file.c_str(), 0, 0), 0) << std::strerror(errno);
                                     ChangeMode(file, 0600);
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// A way to leave the store readable but not writable. The file and the folder are separate cases
// because a writable file in a read-only folder still can't have new files created beside it.
struct ReadOnlyCase {
    const char* name;
    bool unfinishedSession;  // the last session died, its commits are only in the -wal file
    bool folderReadOnly;     // else the file is
};
void PrintTo(const ReadOnlyCase& c, std::ostream* out) { *out << c.name; }

class KeyValueStoreReadOnlyPermissionTest : public KeyValueStorePermissionTest,
                                            public ::testing::WithParamInterface<ReadOnlyCase> {};

TEST_P(KeyValueStoreReadOnlyPermissionTest, PlaysWithTheSavedValuesAndSavesNothing) {
    const ReadOnlyCase& c = GetParam();
    // Comes before HandOver so that the files this session leaves behind change owner too. Reading
    // 8 and not 7 later proves that its commits were found.
    if (c.unfinishedSession) LeaveUnfinishedSession(file, "stage", 8);
    const int savedStage = c.unfinishedSession ? 8 : 7;
    HandOver();
    // 0555 still lets the child enter and list the folder but not create or rename files in it;
    // 0444 leaves the file readable.
    ChangeMode(c.folderReadOnly ? folder.Path() : file, c.folderReadOnly ? 0555 : 0444);
    const auto before = FolderState(folder.Path());

    const ChildOutcome outcome = RunUnprivileged([&] {
        LogCapture log;
        Result<std::unique_ptr<KeyValueStore>> opened = KeyValueStore::Open(file);
        ASSERT_TRUE(opened.Ok()) << opened.ErrorText();
        KeyValueStore& store = *opened.Value();
        EXPECT_TRUE(store.IsReadOnly());
        EXPECT_EQ(store.GetInt("stage", 0), savedStage);
        EXPECT_EQ(store.GetString("name", ""), "Ada");

        // An overwritten key, a new key and a deleted one: the three kinds of change have to show
        // in this session without reaching the disk.
        store.SetInt("stage", 9);
        store.SetInt("coins", 3);
        store.DeleteKey("name");
        EXPECT_EQ(store.GetInt("stage", 0), 9) << "changes last for the session";
        EXPECT_EQ(store.GetInt("coins", 0), 3);
        EXPECT_FALSE(store.HasKey("name"));

        // With one line in total and one match for each text below, the file's path and the notice
        // must be in the same warning.
        EXPECT_EQ(log.Lines().size(), 1u) << "one warning at open, nothing per write";
        EXPECT_EQ(log.Count(LogLevel::Warning, file.string()), 1);
        EXPECT_EQ(log.Count(LogLevel::Warning, "will not be saved"), 1);
    });
    if (outcome == ChildOutcome::CannotDropRoot) GTEST_SKIP() << "root cannot switch to user " << kUnprivilegedId;
    EXPECT_EQ(outcome, ChildOutcome::Passed) << "the child's failures are printed above";
    EXPECT_EQ(FolderState(folder.Path()), before) << "a read-only store must not touch its folder";

    // Restores the modes early so that this process can open the store normally, even when it
    // isn't root. GoogleTest calls TearDown once more after the test.
    TearDown();
    Result<std::unique_ptr<KeyValueStore>> reopened = KeyValueStore::Open(file);
    ASSERT_TRUE(reopened.Ok()) << reopened.ErrorText();
    // The child set 9, added coins and deleted the name; the old values here show that none of it
    // was saved.
    EXPECT_EQ(reopened.Value()->GetInt("stage", 0), savedStage);
    EXPECT_EQ(reopened.Value()->GetString("name", ""), "Ada");
    EXPECT_FALSE(reopened.Value()->HasKey("coins"));
}

// The unfinished session is paired with a read-only folder, the case where its leftover files can
// be neither removed nor replaced.
INSTANTIATE_TEST_SUITE_P(, KeyValueStoreReadOnlyPermissionTest,
                         ::testing::Values(ReadOnlyCase{"FileReadOnly", false, false},
                                           ReadOnlyCase{"FolderReadOnly", false, true},
                                           ReadOnlyCase{"FolderReadOnlyAfterUnfinishedSession", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Engine
