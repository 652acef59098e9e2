#pragma once
// Where the application keeps its files on this machine: the platform's
// folders (PlatformFolders; on the desktop the XDG base directory convention).
// The command line (--data-dir, --cache-dir) can override both. Where the
// game's content is: on the desktop found from the executable's own folder so
// that an installed copy runs from wherever it is put.

#include <filesystem>

#include "platform/core/Result.h"

namespace Engine {

class AppPaths {
public:
    /// Folder for lasting data (the store, saves): the override if set, else the
    /// platform's: $XDG_DATA_HOME/sinkhole, else ~/.local/share/sinkhole on the
    /// desktop. The folder may not exist yet.
    static std::filesystem::path DataFolder();

    /// Folder for data that may be thrown away at any time: the override if set, else
    /// the platform's: $XDG_CACHE_HOME/sinkhole, else ~/.cache/sinkhole on the
    /// desktop. The folder may not exist yet.
    static std::filesystem::path CacheFolder();

    /// Overrides DataFolder / CacheFolder; an empty path removes the override.
    static void SetDataFolder(const std::filesystem::path& folder);
    static void SetCacheFolder(const std::filesystem::path& folder);

    /// The key-value store's database file: DataFolder()/"store.db".
    static std::filesystem::path StoreFile();

    /// Name of the file, next to a program in the build tree, that holds the path of
    /// the source tree's content folder (the build writes it).
    static constexpr const char* ContentMarkerName = "sinkhole-content-dir";

    /// The content folder of a program whose executable is in `executableFolder`:
    /// executableFolder/../share/sinkhole/content when that is a folder (the installed
    /// layout), else the folder named in executableFolder/ContentMarkerName (a relative
    /// name is taken from executableFolder). The error names every place looked at.
    static Result<std::filesystem::path> ContentFolderFor(const std::filesystem::path& executableFolder);

    /// The platform's content folder: on the desktop ContentFolderFor(the folder
    /// of this process's executable, read from /proc/self/exe).
    static Result<std::filesystem::path> DefaultContentFolder();
};

}  // namespace Engine
