/*
 * Checks that one process at a time can have a key-value store open. In the first test a forked
 * child holds the store while the parent tries to open it too; two pipes set the order, one
 * telling the parent that the store is held and the other telling the child to let go. The refused
 * attempt must leave the folder unchanged, and opening must work again once the child is gone. The
 * second test makes the lock itself impossible to take and expects the open to fail before the
 * store file is created.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/desktop/FolderLock.h"
#include "tests/platform/files/TempFolder.h"
#include "tests/platform/storage/StoreFiles.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// Runs in the forked child: opens the store, saves stage 10, tells the parent on
/// `ready` and keeps the store open until the parent closes `release`. Never returns.
[[noreturn]] void HoldStore(const fs::path& file, int ready, int release) {
    Result<std::unique_ptr<KeyValueStore>> opened = KeyValueStore::Open(file);
    if (!opened.Ok()) _exit(2);
    opened.Value()->SetInt("stage", 10);
    // Sent after the save, so once the parent reads this byte the store is open and stage 10 is
    // written.
    if (write(ready, "x", 1) != 1) _exit(3);
    char byte = 0;
    // No byte is ever sent: the read returns 0 when the parent closes its end, or when the parent
    // dies, so the child can't be left behind.
    while (read(release, &byte, 1) < 0 && errno == EINTR) {
    }
    // _exit runs no destructors, so the store is closed by hand.
    opened.Value().reset();
    _exit(0);
}

TEST(KeyValueStoreLockTest, SecondProcessCannotOpenTheStoreWhileTheFirstHoldsIt) {
    TempFolder folder;
    const fs::path file = folder / "store.db";
    int ready[2];
    int release[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(release), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0) << std::strerror(errno);
    if (child == 0) {
        close(ready[0]);
        // If the child kept its copy of this end, its own read on the pipe would never finish.
        close(release[1]);
        HoldStore(file, ready[1], release[0]);
    }
    // With this copy closed, the read below ends instead of hanging if the child dies before it
    // reports.
    close(ready[1]);
    close(release[0]);
    char byte = 0;
    // Kept for later and not asserted here, because the child must first be released and waited
    // for.
    const bool holding = read(ready[0], &byte, 1) == 1;
    close(ready[0]);

    // Taken while the child holds the store, so the files of its open session belong to both
    // snapshots.
    const auto before = FolderState(folder.Path());
    LogCapture log;
    Result<std::unique_ptr<KeyValueStore>> second = KeyValueStore::Open(file);
    const auto during = FolderState(folder.Path());
    // Comes before the assertions on the results, since an early return would leave the child
    // waiting.
    close(release[1]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(holding) << "the child could not open the store (status " << status << ")";
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;

    ASSERT_FALSE(second.Ok()) << "two processes must not share one store";
    EXPECT_NE(second.ErrorText().find(folder.Path().string()), std::string::npos) << second.ErrorText();
    EXPECT_NE(second.ErrorText().find("in use"), std::string::npos) << second.ErrorText();
    EXPECT_EQ(during, before) << "the refused open must leave the folder alone";

    // The lock goes with the process that held it.
    Result<std::unique_ptr<KeyValueStore>> after = KeyValueStore::Open(file);
    ASSERT_TRUE(after.Ok()) << after.ErrorText();
    // The child's save has survived both the refused open and the child's exit.
    EXPECT_EQ(after.Value()->GetInt("stage", 0), 10);
}

TEST(KeyValueStoreLockTest, LockThatCannotBeTakenFailsTheOpenBeforeTheStoreIsTouched) {
    TempFolder folder;
    const fs::path lock = folder / FolderLock::kFileName;
    // A folder in the place of the lock file keeps that file from being opened for writing, even
    // for root, whom file modes would not stop.
    ASSERT_TRUE(Files::CreateFolders(lock).Ok());

    LogCapture log;
    Result<std::unique_ptr<KeyValueStore>> opened = KeyValueStore::Open(folder / "store.db");
    ASSERT_FALSE(opened.Ok()) << "a store without its lock could be shared";
    EXPECT_NE(opened.ErrorText().find(lock.string()), std::string::npos) << opened.ErrorText();
    EXPECT_FALSE(Files::Exists(folder / "store.db"));
}

}  // namespace
}  // namespace Engine
