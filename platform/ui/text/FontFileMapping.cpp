/*
 * Maps a font file into memory and owns that mapping until it is released. Map opens, checks and
 * maps the file, then closes the descriptor; a failure before that point comes back as an Error.
 * Moving hands the mapping over, and a null pointer marks an object that owns nothing.
 */
#include "platform/ui/text/FontFileMapping.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "platform/core/Log.h"

namespace Engine {
namespace {

// Reads errno, so it has to run before another system call can change it.
Error SystemError(const std::filesystem::path& file, const char* what) {
    return Error{file.string() + ": cannot " + what + ": " + std::strerror(errno)};
}

}  // namespace

Result<FontFileMapping> FontFileMapping::Map(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return SystemError(file, "open");
    struct stat status{};
    if (::fstat(descriptor, &status) != 0) {
        // Built before the close, which could overwrite errno.
        Error error = SystemError(file, "inspect");
        ::close(descriptor);
        return error;
    }
    // A directory can be opened read-only and mmap rejects a length of zero, so both are caught
    // here with a clearer message.
    if (!S_ISREG(status.st_mode) || status.st_size <= 0) {
        ::close(descriptor);
        return Error{file.string() + ": not a readable font file (empty or not a regular file)"};
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    if (mapped == MAP_FAILED) {
        Error error = SystemError(file, "map");
        ::close(descriptor);
        return error;
    }
    // The mapping keeps the file's pages reachable; the descriptor is no longer needed.
    if (::close(descriptor) != 0) Log::Warning(file.string(), ": closing the mapped font file failed: ", std::strerror(errno));
    return FontFileMapping(static_cast<const std::uint8_t*>(mapped), size);
}

// The source is left empty, so its destructor unmaps nothing.
FontFileMapping::FontFileMapping(FontFileMapping&& other) noexcept
    : data(std::exchange(other.data, nullptr)), size(std::exchange(other.size, 0)) {}

FontFileMapping& FontFileMapping::operator=(FontFileMapping&& other) noexcept {
    // Without this test, self-assignment would release the mapping it is meant to keep.
    if (this != &other) {
        Unmap();
        data = std::exchange(other.data, nullptr);
        size = std::exchange(other.size, 0);
    }
    return *this;
}

FontFileMapping::~FontFileMapping() { Unmap(); }

void FontFileMapping::Unmap() {
    if (!data) return;
    if (::munmap(const_cast<std::uint8_t*>(data), size) != 0) Log::Warning("unmapping a font file failed: ", std::strerror(errno));
    data = nullptr;
    size = 0;
}

}  // namespace Engine
