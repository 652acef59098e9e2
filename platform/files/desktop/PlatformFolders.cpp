/*
 * Works out the desktop's folders from the environment, the password database and the program's
 * own path. Data and Cache go through XdgFolder, which turns to HomeFolder only when its variable
 * gives no absolute path. Content finds the executable's folder and leaves the choice of content
 * folder to AppPaths. Nothing is created or remembered here.
 */
#include "platform/files/PlatformFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/files/AppPaths.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAppFolder = "sinkhole";

fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;

    // Services and some sandboxes start programs without HOME; the password database still knows it.
    std::vector<char> buffer(std::size_t{16} * 1024);
    // The strings that entry refers to are stored in buffer, so the path must be built before
    // buffer goes away.
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry is no failure to getpwuid_r: it returns 0 and leaves found null, so
    // both are tested.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && *found->pw_dir != '\0') {
        return found->pw_dir;
    }
    // With an error code, current_path returns an empty path on failure instead of throwing; the
    // folders built on it are then relative.
    std::error_code error;
    fs::path current = fs::current_path(error);
    Log::Warning("no home folder is known (HOME is unset and the user has no entry); using the current folder '",
                 current.string(), "'");
    return current;
}

/// $variable/sinkhole when the variable holds an absolute path (the XDG rule: other
/// values are ignored), else home/fallbackUnderHome/sinkhole.
fs::path XdgFolder(const char* variable, const char* fallbackUnderHome) {
    if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
        const fs::path base(value);
        if (base.is_absolute()) return base / kAppFolder;
        Log::Warning("ignoring ", variable, "='", value, "': not an absolute path");
    }
    return HomeFolder() / fallbackUnderHome / kAppFolder;
}

}  // namespace

fs::path PlatformFolders::Data() { return XdgFolder("XDG_DATA_HOME", ".local/share"); }

fs::path PlatformFolders::Cache() { return XdgFolder("XDG_CACHE_HOME", ".cache"); }

Result<fs::path> PlatformFolders::Content() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error) return Error{"no game content: cannot read the program's own path from /proc/self/exe: " + error.message()};
    return AppPaths::ContentFolderFor(executable.parent_path());
}

}  // namespace Engine
