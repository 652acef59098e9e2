#pragma once
// The platform's own places for the application's folders, which AppPaths
// gives where no override replaces them. On the desktop they follow the XDG
// base directory convention and the content is found from the executable's
// folder. In the browser they are folders of the page's file system: the data
// folder on IndexedDB (IDBFS, mounted by BrowserDataFolder), the cache in
// memory (MEMFS) and the content where the page's data package puts it.

#include <filesystem>

#include "platform/core/Result.h"

namespace Engine {

class PlatformFolders {
public:
    /// Folder for lasting data; it may not exist yet.
    [[nodiscard]] static std::filesystem::path Data();
    /// Folder for data that may be thrown away at any time; it may not exist yet.
    [[nodiscard]] static std::filesystem::path Cache();
    /// The game's content folder; the error names every place looked at.
    [[nodiscard]] static Result<std::filesystem::path> Content();
};

}  // namespace Engine
