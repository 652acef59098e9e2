// The sinkhole command. --help or --version alone is answered here at once;
// any other command line runs the game program, sinkhole-game in this
// program's folder, in this same process (exec) with the same arguments, so
// its output, exit code and signals are the command's own. The game links
// SDL, libcurl, ICU, Bullet and SQLite, about a hundred shared libraries that
// the dynamic loader maps before main can run; this program links none of
// them, so asking for the version or the usage costs a millisecond.

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/ProgramTexts.h"
#include "platform/files/CloseStream.h"

namespace {

/// Prints `text` and reports an output that failed (a full disk, a closed pipe).
int Answer(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    if (const Engine::Result<void> closed = Engine::CloseStream(stdout, "the output"); !closed) {
        std::fprintf(stderr, "sinkhole: %s\n", closed.ErrorText().c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2) {
        const std::string_view only = argv[1];
        if (only == "--help") return Answer(App::UsageText());
        if (only == "--version") return Answer(App::VersionText());
    }
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        std::fprintf(stderr, "sinkhole: cannot find the game program: cannot read /proc/self/exe: %s\n", error.message().c_str());
        return 1;
    }
    const std::string game = (self.parent_path() / "sinkhole-game").string();
    execv(game.c_str(), argv);
    std::fprintf(stderr, "sinkhole: cannot start the game program %s: %s\n", game.c_str(), std::strerror(errno));
    return 1;
}
