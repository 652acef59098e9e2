/*
 * Reads and writes whole files through POSIX calls and handles folders through std::filesystem.
 * Both readers share ReadAll and both writers share WriteAtomically, so text and bytes behave
 * alike. Operations that return a Result leave reporting to the caller, while the queries and the
 * listing log a failure and give a plain answer. The only shared state is the counter behind the
 * temporary names.
 */
#include "platform/files/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "platform/core/Log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

std::string Reason(int error) { return std::error_code(error, std::generic_category()).message(); }

Error Failure(std::string_view action, const fs::path& path, const std::string& reason) {
    return Error{Log::Concat("cannot ", action, " '", path.string(), "': ", reason)};
}

/// Reads everything from `path` into `Container` (std::string or a byte vector).
template <typename Container>
Result<Container> ReadAll(const fs::path& path) {
    // O_CLOEXEC keeps the descriptor from leaking into programs this process starts.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Failure("read", path, Reason(errno));

    Container contents;
    struct stat info {};
    // The size only saves reallocations. Some files report 0 or grow while being read, so the loop
    // below goes on until read returns 0.
    if (::fstat(fd, &info) == 0 && info.st_size > 0) contents.reserve(static_cast<std::size_t>(info.st_size));

    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            // Saved first, because close may overwrite errno.
            const int error = errno;
            ::close(fd);
            return Failure("read", path, Reason(error));
        }
        contents.insert(contents.end(), buffer, buffer + got);
    }
    ::close(fd);
    return contents;
}

// One write may take only part of the data: if 60 of 100 bytes go through, the loop goes on with
// the remaining 40. The error holds just the reason; WriteAtomically adds the path.
Result<void> WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return Error{Reason(errno)};
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return {};
}

/// A name in the same folder as `path` that no other writer (thread or process) uses.
fs::path TemporaryNameFor(const fs::path& path) {
    // The process id keeps processes apart and the counter keeps threads apart, so "a.txt" may
    // become ".a.txt.tmp-812-0". It stays in the same folder because rename cannot move a file
    // between file systems.
    static std::atomic<unsigned> counter{0};
    const std::string name = Log::Concat(".", path.filename().string(), ".tmp-", ::getpid(), "-", counter.fetch_add(1));
    return path.parent_path() / name;
}

Result<void> WriteAtomically(const fs::path& path, const char* data, std::size_t size) {
    const fs::path temporary = TemporaryNameFor(path);
    // O_EXCL makes the open fail if the name is already taken, for instance by a leftover file,
    // instead of writing into it.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return Failure("write", path, Reason(errno));

    Result<void> written = WriteAll(fd, data, size);
    // Flushing before the rename makes the new name point at complete data even
    // after a power loss, not only after a crash of this process.
    if (written && ::fsync(fd) != 0) written = Error{Reason(errno)};
    // Closes whether or not the writing worked, and keeps the first error. A close can itself
    // report a failed write, so it has to come before the rename.
    if (::close(fd) != 0 && written) written = Error{Reason(errno)};
    if (written && ::rename(temporary.c_str(), path.c_str()) != 0) written = Error{Reason(errno)};
    if (written) return {};

    // Reached only after a failure, when `path` still has its old contents. The reason is already
    // held in `written`, so unlink changing errno does not lose it.
    if (::unlink(temporary.c_str()) != 0) {
        Log::Warning("could not remove the temporary file '", temporary.string(), "': ", Reason(errno));
    }
    return Failure("write", path, written.ErrorText());
}

}  // namespace

bool Files::Exists(const fs::path& path) {
    std::error_code error;
    // A missing path sets no error here, so only real inspection failures are logged.
    const bool exists = fs::exists(path, error);
    if (error) Log::Warning("cannot inspect '", path.string(), "': ", error.message());
    return exists;
}

bool Files::IsFolder(const fs::path& path) {
    std::error_code error;
    const bool folder = fs::is_directory(path, error);
    // Unlike exists, is_directory can report a missing path as an error; that is an ordinary "no"
    // and is not logged.
    if (error && error != std::errc::no_such_file_or_directory) {
        Log::Warning("cannot inspect '", path.string(), "': ", error.message());
    }
    return folder;
}

Result<std::string> Files::ReadText(const fs::path& path) { return ReadAll<std::string>(path); }

Result<std::vector<std::uint8_t>> Files::ReadBytes(const fs::path& path) {
    return ReadAll<std::vector<std::uint8_t>>(path);
}

Result<void> Files::WriteText(const fs::path& path, std::string_view text) {
    return WriteAtomically(path, text.data(), text.size());
}

Result<void> Files::WriteBytes(const fs::path& path, std::span<const std::uint8_t> bytes) {
    return WriteAtomically(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::vector<fs::path> Files::ListFolder(const fs::path& folder) {
    std::vector<fs::path> entries;
    std::error_code error;
    fs::directory_iterator it(folder, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) entries.push_back(it->path());

    // A failure partway through also ends the loop; the entries found so far are dropped, so a
    // partial list is never returned.
    if (error && error != std::errc::no_such_file_or_directory) {
        Log::Warning("cannot list '", folder.string(), "': ", error.message());
        return {};
    }
    // Folders are read in no fixed order. Names compare by their raw characters, so "B" comes
    // before "a" and "save10" before "save2".
    std::sort(entries.begin(), entries.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename().native() < b.filename().native(); });
    return entries;
}

Result<void> Files::CreateFolders(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return Failure("create folder", folder, error.message());
    return {};
}

Result<void> Files::Delete(const fs::path& path) {
    std::error_code error;
    // A link is removed itself; what it points to stays.
    fs::remove_all(path, error);
    if (error) return Failure("delete", path, error.message());
    return {};
}

}  // namespace Engine
