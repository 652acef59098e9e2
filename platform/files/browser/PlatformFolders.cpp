#include "platform/files/PlatformFolders.h"

#include "platform/files/Files.h"

namespace Engine {

namespace fs = std::filesystem;

// The data folder is where BrowserDataFolder mounts IndexedDB. The cache
// stays in memory: what it holds may be thrown away at any time, its bodies
// (house-ad pictures and clips, up to the web client's 32 MB each) would
// otherwise be copied to IndexedDB by every sync after a store write and
// count against the page's storage quota, and the browser's own HTTP cache
// already keeps responses across reloads.
fs::path PlatformFolders::Data() { return "/sinkhole/data"; }

fs::path PlatformFolders::Cache() { return "/sinkhole/cache"; }

// The page's data package holds the content at this path.
Result<fs::path> PlatformFolders::Content() {
    const fs::path content = "/sinkhole/content";
    if (!Files::IsFolder(content)) return Error{"no game content: the page's data package has no folder " + content.string()};
    return content;
}

}  // namespace Engine
