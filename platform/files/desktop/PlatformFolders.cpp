#include "platform/files/AppPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/files/Files.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAppFolder = "sinkhole";

struct Overrides {
    std::mutex mutex;
    fs::path data;
    fs::path cache;
};

Overrides& State() {
    static Overrides overrides;
    return overrides;
}

fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;

    // Services and some sandboxes start programs without HOME; the password database still knows it.
    std::vector<char> buffer(std::size_t{16} * 1024);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && *found->pw_dir != '\0') {
        return found->pw_dir;
    }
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

fs::path Overridden(const fs::path Overrides::*member) {
    Overrides& state = State();
    std::lock_guard lock(state.mutex);
    return state.*member;
}

void SetOverride(fs::path Overrides::*member, const fs::path& folder) {
    Overrides& state = State();
    std::lock_guard lock(state.mutex);
    state.*member = folder;
}

}  // namespace

fs::path AppPaths::DataFolder() {
    if (fs::path folder = Overridden(&Overrides::data); !folder.empty()) return folder;
    return XdgFolder("XDG_DATA_HOME", ".local/share");
}

fs::path AppPaths::CacheFolder() {
    if (fs::path folder = Overridden(&Overrides::cache); !folder.empty()) return folder;
    return XdgFolder("XDG_CACHE_HOME", ".cache");
}

void AppPaths::SetDataFolder(const fs::path& folder) { SetOverride(&Overrides::data, folder); }

void AppPaths::SetCacheFolder(const fs::path& folder) { SetOverride(&Overrides::cache, folder); }

fs::path AppPaths::StoreFile() { return DataFolder() / "store.db"; }

Result<fs::path> AppPaths::ContentFolderFor(const fs::path& executableFolder) {
    const fs::path installed = (executableFolder / ".." / "share" / kAppFolder / "content").lexically_normal();
    if (Files::IsFolder(installed)) return installed;

    const fs::path marker = executableFolder / ContentMarkerName;
    const std::string looked = "no game content: " + installed.string() + " is not a folder";
    if (!Files::Exists(marker)) return Error{looked + " and there is no " + marker.string()};
    Result<std::string> text = Files::ReadText(marker);
    if (!text) return Error{looked + "; " + text.ErrorText()};
    std::string named = text.Value();
    while (!named.empty() && (named.back() == '\n' || named.back() == '\r')) named.pop_back();
    const fs::path folder = (executableFolder / named).lexically_normal();  // an absolute name replaces the base
    if (named.empty() || !Files::IsFolder(folder)) {
        return Error{looked + " and " + marker.string() + " names '" + named + "', which is not a folder"};
    }
    return folder;
}

Result<fs::path> AppPaths::DefaultContentFolder() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error) return Error{"no game content: cannot read the program's own path from /proc/self/exe: " + error.message()};
    return ContentFolderFor(executable.parent_path());
}

}  // namespace Engine
