/*
 * Kills a process in the middle of writing to a key-value store and checks that no write it had
 * reported as done is lost. The forked child counts one key upwards and sends each value through a
 * pipe after SetInt returns; the parent reads a number of these, kills the child and reopens the
 * store. The stored value must then match the last one reported, or be one ahead. The rounds share
 * one file, so each child carries on from what the previous round left.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "platform/storage/KeyValueStore.h"
#include "tests/platform/files/TempFolder.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Acknowledgements the parent reads before it kills the child, so that the kill lands in a steady
// run of writes.
constexpr int kAcknowledgementsBeforeKill = 500;

/// Runs in the forked child: counts "k" up from its stored value and reports each
/// value on `acknowledgements` once SetInt has returned. Never returns.
[[noreturn]] void WriteUntilKilled(const fs::path& file, int acknowledgements) {
    // The child leaves through _exit, with a different status for each failure, so that it doesn't
    // run the parent's exit handlers or carry on with the test.
    Result<std::unique_ptr<KeyValueStore>> opened = KeyValueStore::Open(file);
    if (!opened.Ok()) _exit(2);
    KeyValueStore& store = *opened.Value();
    // Values rise by exactly one from the stored value, which lets the parent treat a value as a
    // count of writes.
    for (int value = store.GetInt("k", 0) + 1;; ++value) {
        store.SetInt("k", value);
        if (write(acknowledgements, &value, sizeof value) != static_cast<ssize_t>(sizeof value)) _exit(3);
    }
}

/// Reads the next acknowledged value; empty at the end of the pipe.
std::optional<int> ReadAcknowledgement(int pipe) {
    int value = 0;
    auto* bytes = reinterpret_cast<char*>(&value);
    std::size_t got = 0;
    // A read may deliver part of an int, so bytes are gathered until it is whole. An interrupted
    // read is repeated; any other error counts as the end.
    while (got < sizeof value) {
        const ssize_t n = read(pipe, bytes + got, sizeof value - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::nullopt;
        got += static_cast<std::size_t>(n);
    }
    return value;
}

TEST(KeyValueStoreCrashTest, KeepsEveryAcknowledgedWriteWhenWriterIsKilled) {
    TempFolder folder;
    const fs::path file = folder / "store.db";
    int stored = 0;

    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            WriteUntilKilled(file, fds[1]);
        }
        // The parent's copy of the write end must go, or the draining loop below would wait
        // forever for the end of the pipe.
        close(fds[1]);

        int acknowledged = stored;
        for (int i = 0; i < kAcknowledgementsBeforeKill; ++i) {
            std::optional<int> value = ReadAcknowledgement(fds[0]);
            if (!value) break;
            acknowledged = *value;
        }
        // This succeeds even if the child has already exited, because it stays a zombie until
        // waitpid. WIFSIGNALED below tells the two apart.
        ASSERT_EQ(kill(child, SIGKILL), 0);
        // Acknowledgements already in the pipe count as well.
        while (std::optional<int> value = ReadAcknowledgement(fds[0])) acknowledged = *value;
        close(fds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer exited early with status " << WEXITSTATUS(status);
        ASSERT_GE(acknowledged, stored + kAcknowledgementsBeforeKill) << "writer stopped acknowledging";

        LogCapture log;
        // Closed at the end of the round, before the next child opens the same file.
        Result<std::unique_ptr<KeyValueStore>> reopened = KeyValueStore::Open(file);
        ASSERT_TRUE(reopened.Ok()) << reopened.ErrorText();
        EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0) << "store did not open cleanly";
        stored = reopened.Value()->GetInt("k", 0);
        // If 700 was the last value reported, the child may have been killed after storing 701 but
        // before reporting it, so 700 and 701 are both right.
        EXPECT_GE(stored, acknowledged);
        EXPECT_LE(stored, acknowledged + 1) << "only the write in flight may be there unacknowledged";
    }
    for (const fs::path& entry : Files::ListFolder(folder.Path())) {
        EXPECT_EQ(entry.filename().string().find("corrupt"), std::string::npos) << entry;
    }
}

}  // namespace
}  // namespace Engine
