#include "platform/storage/desktop/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "platform/core/Log.h"

namespace Engine {
namespace {

std::string Reason(int error) { return std::error_code(error, std::generic_category()).message(); }

}  // namespace

Result<FolderLock> FolderLock::Acquire(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFileName;
    // Read access is enough for flock, so a lock file that is not ours to write still works.
    // Close-on-exec keeps programs this process starts from inheriting the lock.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        return Error{Log::Concat("cannot open the lock file '", file.string(), "': ", Reason(errno))};
    }
    int code = 0;
    do {
        code = ::flock(descriptor, LOCK_EX | LOCK_NB);
    } while (code != 0 && errno == EINTR);
    if (code == 0) return FolderLock(descriptor);

    const int error = errno;
    ::close(descriptor);
    if (error == EWOULDBLOCK) {
        return Error{Log::Concat("'", folder.string(), "' is in use by another process (it holds '", file.string(),
                                 "')")};
    }
    return Error{Log::Concat("cannot lock '", file.string(), "': ", Reason(error))};
}

FolderLock::FolderLock(FolderLock&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}

FolderLock::~FolderLock() {
    // Closing the only descriptor of the open file releases the lock.
    if (descriptor >= 0 && ::close(descriptor) != 0) Log::Warning("closing a folder lock failed: ", Reason(errno));
}

}  // namespace Engine
