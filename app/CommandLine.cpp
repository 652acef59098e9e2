#include "app/CommandLine.h"

#include <charconv>

namespace App {
namespace {

template <typename T>
bool ParseInt(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

std::string UsageText() {
    return "Usage: sinkhole [options]\n"
           "\n"
           "Options:\n"
           "  --help              show this text and exit\n"
           "  --version           show the version and exit\n"
           "  --headless          run without a window\n"
           "  --autoplay          let the built-in player play\n"
           "  --stages N          stages the headless player plays (default 3)\n"
           "  --stage K           start at stage K\n"
           "  --seed S            seed of the built-in player (same seed, same run)\n"
           "  --frames N          frames to run headless without a player (default 600);\n"
           "                      with a window, stop after N frames\n"
           "  --screenshot FILE   render --frames frames offscreen and write the last as a PNG\n"
           "  --frame-stats       print the median and 99th percentile frame times at exit\n"
           "  --data-dir DIR      folder of the saved data (default $XDG_DATA_HOME/sinkhole)\n"
           "  --cache-dir DIR     folder of the temporary cache (default $XDG_CACHE_HOME/sinkhole)\n"
           "  --content-dir DIR   folder of the game content\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
    ParseResult result;
    Options& o = result.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size()) {
                result.error = "option " + arg + " needs a value";
                return false;
            }
            out = arguments[++i];
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--autoplay") {
            o.autoplay = true;
        } else if (arg == "--frames" || arg == "--stages" || arg == "--stage") {
            if (!value(text)) return result;
            int& target = arg == "--frames" ? o.frames : (arg == "--stages" ? o.stages : o.stage);
            const int least = arg == "--frames" ? 0 : 1;
            if (arg == "--frames") o.framesGiven = true;
            if (!ParseInt(text, target) || target < least) {
                result.error = arg + " needs a whole number of at least " + std::to_string(least) + ", got '" + text + "'";
                return result;
            }
        } else if (arg == "--seed") {
            if (!value(text)) return result;
            if (!ParseInt(text, o.seed)) {
                result.error = "--seed needs a whole number, got '" + text + "'";
                return result;
            }
        } else if (arg == "--screenshot") {
            if (!value(o.screenshot)) return result;
        } else if (arg == "--frame-stats") {
            o.frameStats = true;
        } else if (arg == "--data-dir") {
            if (!value(o.dataDir)) return result;
        } else if (arg == "--cache-dir") {
            if (!value(o.cacheDir)) return result;
        } else if (arg == "--content-dir") {
            if (!value(o.contentDir)) return result;
        } else {
            result.error = "unknown option '" + arg + "'";
            return result;
        }
    }
    return result;
}

}  // namespace App
