#include "app/ContentCheckRecord.h"

#include <chrono>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "app/ContentHash.h"
#include "platform/core/Log.h"
#include "platform/files/AppPaths.h"
#include "platform/files/Files.h"

namespace App {

namespace {

/// The program's own file as "size:time of change", or empty when it cannot be told.
std::optional<std::string> ProgramIdentity() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(program, error);
    if (error) return std::nullopt;
    const std::filesystem::file_time_type changed = std::filesystem::last_write_time(program, error);
    if (error) return std::nullopt;
    // As a 64-bit count: libc++ counts file times in a 128-bit type, which to_string does not take.
    return std::to_string(size) + ":" + std::to_string(static_cast<long long>(changed.time_since_epoch().count()));
}

/// What the record holds for `contentFolder` checked by this program, or empty
/// when the program or the folder cannot be fingerprinted.
std::optional<std::string> Entry(const std::filesystem::path& contentFolder) {
    const std::optional<std::string> program = ProgramIdentity();
    if (!program) return std::nullopt;
    const Engine::Result<std::uint64_t> content = ContentHash(contentFolder);
    if (!content) return std::nullopt;
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::absolute(contentFolder, error).lexically_normal();
    if (error) return std::nullopt;
    return "content check passed\nprogram " + *program + "\nfolder " + folder.string() + "\ncontent " +
           std::to_string(content.Value()) + "\n";
}

}  // namespace

ContentCheckRecord::ContentCheckRecord(std::filesystem::path file) : file(std::move(file)) {}

ContentCheckRecord ContentCheckRecord::InCacheFolder() {
    return ContentCheckRecord(Engine::AppPaths::CacheFolder() / FileName);
}

bool ContentCheckRecord::Holds(const std::filesystem::path& contentFolder) const {
    if (!Engine::Files::Exists(file)) return false;
    const Engine::Result<std::string> recorded = Engine::Files::ReadText(file);
    if (!recorded) return false;
    const std::optional<std::string> expected = Entry(contentFolder);
    return expected && recorded.Value() == *expected;
}

void ContentCheckRecord::Write(const std::filesystem::path& contentFolder) const {
    const std::optional<std::string> entry = Entry(contentFolder);
    if (!entry) {
        Engine::Log::Warning("The content check's record was not written: the program or the folder ",
                             contentFolder.string(), " could not be fingerprinted");
        return;
    }
    Engine::Result<void> written = Engine::Files::CreateFolders(file.parent_path());
    if (written) written = Engine::Files::WriteText(file, *entry);
    if (!written) Engine::Log::Warning("The content check's record was not written: ", written.ErrorText());
}

}  // namespace App
