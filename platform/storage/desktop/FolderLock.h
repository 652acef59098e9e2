#pragma once
// An exclusive lock on a folder, so that one process at a time works on the files in
// it: an advisory flock on a lock file inside the folder, held while the object lives.
// The operating system drops it when the holder ends in any way, a crash included, so
// a lock left behind by a dead process never blocks anyone.

#include <filesystem>

#include "platform/core/Result.h"

namespace Engine {

class FolderLock {
public:
    /// Name of the lock file inside the folder.
    static constexpr const char* kFileName = "folder.lock";

    /// Locks `folder` (which must exist) without waiting. Fails when another process,
    /// or another FolderLock in this one, holds it, or when its lock file cannot be
    /// opened or created; the error names the folder.
    static Result<FolderLock> Acquire(const std::filesystem::path& folder);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&&) = delete;
    ~FolderLock();

private:
    explicit FolderLock(int descriptor) : descriptor(descriptor) {}

    int descriptor;  // -1 once moved from
};

}  // namespace Engine
