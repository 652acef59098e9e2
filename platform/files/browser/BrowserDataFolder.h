#pragma once
// The page's lasting data folder: IndexedDB behind PlatformFolders::Data
// (emscripten's IDBFS). The page mounts it and loads what IndexedDB keeps
// before the store opens; after that every store write is copied back
// (PersistDataFolder), so a reload finds progress and settings as they were.
// Link with -lidbfs.js.

namespace Engine {

class BrowserDataFolder {
public:
    /// Creates the data folder, mounts IDBFS on it and starts loading what
    /// IndexedDB holds into it. Call once, before anything reads the folder.
    static void Mount();
    /// True once the load has ended; the first frame waits for it. A failed
    /// mount or load is logged as an error when this first answers true, and
    /// the game then runs with data that lasts only as long as the page.
    [[nodiscard]] static bool Loaded();
};

}  // namespace Engine
