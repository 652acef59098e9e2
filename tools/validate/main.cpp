// Checks every content file: that it loads, and that it keeps the game's
// rules. Prints one line per problem; exits 1 when there is any, 2 when the
// command line is wrong.

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "app/gallery/GalleryAssets.h"
#include "app/gallery/GalleryComponents.h"
#include "game/GameAssets.h"
#include "game/GameComponents.h"
#include "game/content/ContentRules.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/EngineContext.h"
#include "platform/files/AppPaths.h"

namespace {

constexpr const char* Usage =
    "Usage: sinkhole-validate [--help] [--] [CONTENT-DIR]\n"
    "Checks every content file below CONTENT-DIR; by default the game's own content\n"
    "(installed beside the program, or the source tree's when run from the build tree).\n";

int WrongUsage(const std::string& problem) {
    std::fprintf(stderr, "sinkhole-validate: %s\n%s", problem.c_str(), Usage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::string> folder;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!optionsEnded && (argument == "--help" || argument == "-h")) {
            std::printf("%s", Usage);
            return 0;
        }
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument.size() > 1 && argument.front() == '-') {
            return WrongUsage("unknown option '" + std::string(argument) + "'");
        } else if (folder) {
            return WrongUsage("one content folder at most, got '" + *folder + "' and '" + std::string(argument) + "'");
        } else {
            folder = argument;
        }
    }
    if (!folder) {
        auto found = Engine::AppPaths::DefaultContentFolder();
        if (!found) {
            std::fprintf(stderr, "sinkhole-validate: %s; give the content folder as CONTENT-DIR\n", found.ErrorText().c_str());
            return 1;
        }
        folder = found.Value().string();
    }

    Game::RegisterGameComponents();
    Gallery::RegisterGalleryComponents();
    // Content is read in an engine context that knows the pictures it may name.
    Engine::EngineContext context;
    Game::RegisterGameAssets(context);
    Gallery::RegisterGalleryAssets(context);
    Engine::ActiveContext active(context);
    Engine::ContentLibrary library(*folder);
    const auto problems = Game::CheckGameContent(library);
    for (const std::string& problem : problems) std::printf("%s\n", problem.c_str());
    std::printf("%zu content files, %zu problems\n", library.Names().size(), problems.size());
    return problems.empty() ? 0 : 1;
}
