/*
 * Backs the instance lock with a FolderLock inside a heap object, so the folder stays locked as
 * long as that object lives.
 */
#include "platform/storage/InstanceLock.h"

#include <utility>

#include "platform/storage/desktop/FolderLock.h"

namespace Engine {
namespace {

class HeldFolderLock final : public InstanceLock {
public:
    explicit HeldFolderLock(FolderLock held) : lock(std::move(held)) {}

private:
    FolderLock lock;
};

}  // namespace

Result<std::unique_ptr<InstanceLock>> InstanceLock::Acquire(const std::filesystem::path& folder) {
    Result<FolderLock> locked = FolderLock::Acquire(folder);
    if (!locked) return Error{locked.ErrorText()};
    // Moving the lock out leaves the source with descriptor -1, so only the held lock closes the
    // file.
    return std::unique_ptr<InstanceLock>(std::make_unique<HeldFolderLock>(std::move(locked).Value()));
}

}  // namespace Engine
