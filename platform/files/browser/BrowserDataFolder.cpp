#include "platform/files/browser/BrowserDataFolder.h"

#include <emscripten.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/files/PersistDataFolder.h"
#include "platform/files/PlatformFolders.h"

// The state lives on Module.sinkholeData: { loaded, error, syncing, again }.
EM_JS(void, JsMountDataFolder, (const char* folder), {
    var state = Module.sinkholeData = {loaded: false, error: "", syncing: false, again: false};
    var path = UTF8ToString(folder);
    try {
        FS.mkdirTree(path);
        FS.mount(IDBFS, {}, path);
    } catch (e) {
        state.error = "cannot mount IndexedDB at " + path + ": " + e;
        state.loaded = true;
        return;
    }
    FS.syncfs(true, function(e) {
        if (e) state.error = "cannot load the saved data from IndexedDB into " + path + ": " + e;
        state.loaded = true;
    });
});

EM_JS(int, JsDataFolderLoaded, (), { return Module.sinkholeData && Module.sinkholeData.loaded ? 1 : 0; });

EM_JS(int, JsDataFolderError, (char* out, int size), {
    var error = Module.sinkholeData ? Module.sinkholeData.error : "";
    if (size > 0) stringToUTF8(error, out, size);
    return lengthBytesUTF8(error);
});

// One copy to IndexedDB at a time: a write during a copy asks for one more.
EM_JS(void, JsPersistDataFolder, (), {
    var state = Module.sinkholeData;
    if (!state || !state.loaded || state.error) return;
    if (state.syncing) {
        state.again = true;
        return;
    }
    var copy = function() {
        state.syncing = true;
        state.again = false;
        FS.syncfs(false, function(e) {
            state.syncing = false;
            if (e) console.error("Error: the saved data could not be copied to IndexedDB: " + e);
            if (state.again) copy();
        });
    };
    copy();
});

namespace Engine {
namespace {

bool reported = false;

std::string LoadError() {
    const int length = JsDataFolderError(nullptr, 0);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    JsDataFolderError(text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

}  // namespace

void BrowserDataFolder::Mount() { JsMountDataFolder(PlatformFolders::Data().c_str()); }

bool BrowserDataFolder::Loaded() {
    if (JsDataFolderLoaded() == 0) return false;
    if (!reported) {
        reported = true;
        if (const std::string error = LoadError(); !error.empty()) {
            Log::Error("The saved data is kept only while the page is open: ", error);
        }
    }
    return true;
}

// Before the load has ended, and after a failed one, there is nothing to copy
// back: a copy then would overwrite IndexedDB's data with an empty folder.
void PersistDataFolder() { JsPersistDataFolder(); }

}  // namespace Engine
