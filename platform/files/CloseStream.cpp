#include "platform/files/CloseStream.h"

#include <cerrno>
#include <cstring>

namespace Engine {

Result<void> CloseStream(std::FILE* stream, const std::string& what) {
    // The error flag stays set from a write that failed before, even when the
    // close itself has nothing left to flush.
    const bool earlierWriteFailed = std::ferror(stream) != 0;
    errno = 0;
    if (std::fclose(stream) != 0) return Error{"cannot write " + what + ": " + std::strerror(errno)};
    if (earlierWriteFailed) return Error{"cannot write " + what + ": a write to it failed"};
    return {};
}

}  // namespace Engine
