#pragma once
// Keeps a second instance of the program off a store's folder while the
// store is open. On the desktop it is a FolderLock on the folder. A browser
// has no such lock: two pages of the game share the saved data IndexedDB
// keeps, and the last to save wins; there the lock is absent, and one log
// line says so.

#include <filesystem>
#include <memory>

#include "platform/core/Result.h"

namespace Engine {

class InstanceLock {
public:
    virtual ~InstanceLock() = default;

    /// Locks `folder` (which must exist) for the lifetime of the lock; fails,
    /// naming the folder, while another process holds it. Nothing (the log
    /// says once that there is no lock) where the platform has no such lock.
    static Result<std::unique_ptr<InstanceLock>> Acquire(const std::filesystem::path& folder);
};

}  // namespace Engine
