// Splits arbitrary bytes into command-line arguments (at NUL bytes) and parses
// them. Any command line must be understood or refused with a message, never
// crash; an understood one must hold only values in their options' ranges.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::vector<std::string>& arguments) {
    std::fprintf(stderr, "command line fuzz check failed: %s; arguments:", what);
    for (const std::string& argument : arguments) std::fprintf(stderr, " [%s]", argument.c_str());
    std::fprintf(stderr, "\n");
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            arguments.emplace_back();
        } else {
            arguments.back().push_back(static_cast<char>(data[i]));
        }
    }
    const App::ParseResult parsed = App::ParseCommandLine(arguments);
    if (!parsed.error.empty()) return 0;
    const App::Options& o = parsed.options;
    if (o.stages < 1 || o.stages > App::MaxStages) Fail("--stages out of range", arguments);
    if (o.frames < 0 || o.frames > App::MaxFrames) Fail("--frames out of range", arguments);
    if (o.stage && *o.stage < 1) Fail("--stage below 1", arguments);
    return 0;
}
