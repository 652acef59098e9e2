// Feeds arbitrary bytes to the content loader as one content file, then runs
// the game's content rules over it, as the game and the validator do. Any
// input must end in a loaded template or in content errors, never in a crash,
// a hang or an uncaught exception.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/GameComponents.h"
#include "game/content/ContentRules.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/Log.h"

namespace fs = std::filesystem;

namespace {

/// A private folder for the one file under test, removed at exit.
struct Folder {
    fs::path path;
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "sinkhole-fuzz-content-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern;
    }
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Game::RegisterGameComponents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Folder folder;
    // Content errors are the expected outcome for most inputs; keep them out of the output.
    Engine::LogCapture quiet;
    const fs::path file = folder.path / "Fuzz.json";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) std::abort();
    }
    Engine::ContentLibrary library(folder.path);
    (void)library.Get("Fuzz");
    Engine::ContentLibrary rules(folder.path);
    (void)Game::CheckGameContent(rules);
    return 0;
}
