// Checks every content file: that it loads, and that it keeps the game's
// rules; the game makes the same checks when it starts. Prints each problem
// once, with the places it stops too; exits 1 when there is any problem or
// the output cannot be written, 2 when the command line is wrong.

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "app/ContentCheck.h"
#include "platform/files/AppPaths.h"
#include "platform/files/CloseStream.h"

namespace {

constexpr const char* Usage =
    "Usage: sinkhole-validate [--help] [--version] [--] [CONTENT-DIR]\n"
    "Checks every content file below CONTENT-DIR; by default the game's own content\n"
    "(installed beside the program, or the source tree's when run from the build tree).\n";

int WrongUsage(const std::string& problem) {
    std::fprintf(stderr, "sinkhole-validate: %s\n%s", problem.c_str(), Usage);
    return 2;
}

int Run(int argc, char** argv) {
    std::optional<std::string> folder;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!optionsEnded && (argument == "--help" || argument == "-h")) {
            std::printf("%s", Usage);
            return 0;
        }
        if (!optionsEnded && argument == "--version") {
            std::printf("sinkhole-validate %s\n", SINKHOLE_VERSION);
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

    const App::ContentReport report = App::CheckContent(*folder);
    for (const Engine::ContentProblem& problem : report.problems) {
        std::printf("%s\n", problem.text.c_str());
        for (const std::string& place : problem.alsoStops) std::printf("  and so: %s\n", place.c_str());
    }
    std::printf("%zu content files, %s\n", report.files, Engine::ProblemCount(report.problems.size()).c_str());
    return report.problems.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const int code = Run(argc, argv);
    // A report that does not arrive (a full disk, a closed pipe) is no success.
    if (const Engine::Result<void> closed = Engine::CloseStream(stdout, "the output"); !closed) {
        std::fprintf(stderr, "sinkhole-validate: %s\n", closed.ErrorText().c_str());
        return 1;
    }
    return code;
}
