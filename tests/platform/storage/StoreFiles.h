#pragma once
// For tests that check what opening a store did to the files in its folder.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"

namespace Engine {

/// Every name in `folder` with its inode, size and modification time, so that a
/// rename, a rewrite or a new file shows as a difference. The shared-memory index
/// (-shm) is listed by name only: SQLite rewrites it whenever it reads the journal.
inline std::map<std::string, std::string> FolderState(const std::filesystem::path& folder) {
    std::map<std::string, std::string> state;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        struct stat info {};
        if (::lstat(entry.path().c_str(), &info) != 0) {
            ADD_FAILURE() << "cannot inspect " << entry.path() << ": " << std::strerror(errno);
            continue;
        }
        state[name] = name.ends_with("-shm") ? std::string()
                                             : Log::Concat(info.st_ino, " ", info.st_size, " ", info.st_mtim.tv_sec,
                                                           ".", info.st_mtim.tv_nsec);
    }
    return state;
}

/// Leaves `file` as a process leaves it when it dies mid-session: `key` set to `value`
/// in a store that is never closed, so the commit is only in the -wal file.
inline void LeaveUnfinishedSession(const std::filesystem::path& file, const char* key, int value) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0) << std::strerror(errno);
    if (child == 0) {
        Result<std::unique_ptr<KeyValueStore>> opened = KeyValueStore::Open(file);
        if (!opened.Ok()) ::_exit(2);
        opened.Value()->SetInt(key, value);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    std::filesystem::path journal = file;
    journal += "-wal";
    ASSERT_TRUE(std::filesystem::exists(journal)) << "the unfinished session left no journal";
}

}  // namespace Engine
