// Checks every content file: that it loads, and that it keeps the game's
// rules. Prints one line per problem; exits 1 when there is any.

#include <cstdio>
#include <string>

#include "game/GameComponents.h"
#include "game/content/ContentRules.h"
#include "platform/content/ContentLibrary.h"

int main(int argc, char** argv) {
    if (argc > 2 || (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h"))) {
        std::printf("Usage: sinkhole-validate [CONTENT-DIR]\n");
        return argc > 2 ? 2 : 0;
    }
    const std::string folder = argc == 2 ? argv[1] : SINKHOLE_CONTENT_DIR;
    Game::RegisterGameComponents();
    Engine::ContentLibrary library(folder);
    const auto problems = Game::CheckGameContent(library);
    for (const std::string& problem : problems) std::printf("%s\n", problem.c_str());
    std::printf("%zu content files, %zu problems\n", library.Names().size(), problems.size());
    return problems.empty() ? 0 : 1;
}
