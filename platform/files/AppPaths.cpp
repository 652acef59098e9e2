/*
 * Answers where lasting data, caches and game content lie. Data and cache folders come from an
 * override shared by the whole process when one is set, else from PlatformFolders, and are worked
 * out anew on each call, so paths handed out earlier do not follow a later override. Content has
 * no override.
 */
#include "platform/files/AppPaths.h"

#include <mutex>
#include <string>

#include "platform/files/Files.h"
#include "platform/files/PlatformFolders.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAppFolder = "sinkhole";

struct Overrides {
    std::mutex mutex;
    fs::path data;
    fs::path cache;
};

// Built on first use, so it is ready even for calls made while other statics are being set up.
Overrides& State() {
    static Overrides overrides;
    return overrides;
}

// Returns a copy made under the lock, so a caller never reads a path that another thread is
// replacing.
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
    return PlatformFolders::Data();
}

fs::path AppPaths::CacheFolder() {
    if (fs::path folder = Overridden(&Overrides::cache); !folder.empty()) return folder;
    return PlatformFolders::Cache();
}

void AppPaths::SetDataFolder(const fs::path& folder) { SetOverride(&Overrides::data, folder); }

void AppPaths::SetCacheFolder(const fs::path& folder) { SetOverride(&Overrides::cache, folder); }

fs::path AppPaths::StoreFile() { return DataFolder() / "store.db"; }

Result<fs::path> AppPaths::ContentFolderFor(const fs::path& executableFolder) {
    // For /opt/game/bin this gives /opt/game/share/sinkhole/content. The ".." is resolved in the
    // text alone, without following links.
    const fs::path installed = (executableFolder / ".." / "share" / kAppFolder / "content").lexically_normal();
    if (Files::IsFolder(installed)) return installed;

    const fs::path marker = executableFolder / ContentMarkerName;
    const std::string looked = "no game content: " + installed.string() + " is not a folder";
    if (!Files::Exists(marker)) return Error{looked + " and there is no " + marker.string()};
    Result<std::string> text = Files::ReadText(marker);
    if (!text) return Error{looked + "; " + text.ErrorText()};
    // ReadText keeps line ends, and one left on the name would make it a different path.
    std::string named = text.Value();
    while (!named.empty() && (named.back() == '\n' || named.back() == '\r')) named.pop_back();
    const fs::path folder = (executableFolder / named).lexically_normal();  // an absolute name replaces the base
    // An empty name must be refused by itself: joined to the executable's folder it would give
    // that folder, which exists.
    if (named.empty() || !Files::IsFolder(folder)) {
        return Error{looked + " and " + marker.string() + " names '" + named + "', which is not a folder"};
    }
    return folder;
}

Result<fs::path> AppPaths::DefaultContentFolder() { return PlatformFolders::Content(); }

}  // namespace Engine
