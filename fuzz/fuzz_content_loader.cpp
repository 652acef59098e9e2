// Feeds arbitrary bytes to the content loader as one content file, then runs
// the game's content rules over it, as the game and the validator do. Any
// input must end in a loaded template or in content errors, never in a crash,
// a hang or an uncaught exception.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/TempFolder.h"
#include "game/GameComponents.h"
#include "game/content/ContentRules.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/Log.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Game::RegisterGameComponents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fuzz::TempFolder folder("sinkhole-fuzz-content");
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
