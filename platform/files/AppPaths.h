#pragma once
// Where the application keeps its files on this machine, following the XDG base
// directory convention. The command line (--data-dir, --cache-dir) can override both.

#include <filesystem>

namespace Engine {

class AppPaths {
public:
    /// Folder for lasting data (the store, saves): the override if set, else
    /// $XDG_DATA_HOME/sinkhole, else ~/.local/share/sinkhole. The folder may not exist yet.
    static std::filesystem::path DataFolder();

    /// Folder for data that may be thrown away at any time: the override if set, else
    /// $XDG_CACHE_HOME/sinkhole, else ~/.cache/sinkhole. The folder may not exist yet.
    static std::filesystem::path CacheFolder();

    /// Overrides DataFolder / CacheFolder; an empty path removes the override.
    static void SetDataFolder(const std::filesystem::path& folder);
    static void SetCacheFolder(const std::filesystem::path& folder);

    /// The key-value store's database file: DataFolder()/"store.db".
    static std::filesystem::path StoreFile();
};

}  // namespace Engine
