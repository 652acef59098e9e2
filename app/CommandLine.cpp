#include "app/CommandLine.h"

#include <charconv>
#include <limits>
#include <string_view>

#include "platform/web/WebAddress.h"

namespace App {
namespace {

/// Reads `text` as a whole number from `least` to `most` into `out`; else returns
/// the error, which names the option, its range (`rangeText`) and the text given.
template <typename T>
std::string ReadWhole(std::string_view option, const std::string& text, T least, T most, const std::string& rangeText, T& out) {
    T number{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, number);
    if (ec != std::errc() || ptr != end || number < least || number > most) {
        return std::string(option) + " must be a whole number from " + rangeText + ", got '" + text + "'";
    }
    out = number;
    return {};
}

template <typename T>
std::string ReadWhole(std::string_view option, const std::string& text, T least, T most, T& out) {
    return ReadWhole(option, text, least, most, std::to_string(least) + " to " + std::to_string(most), out);
}

std::string ReadFrames(Options& o, const std::string& text) {
    o.framesGiven = true;
    return ReadWhole("--frames", text, 0, MaxFrames, o.frames);
}

std::string ReadStages(Options& o, const std::string& text) { return ReadWhole("--stages", text, 1, MaxStages, o.stages); }

// The upper bound is the content's stage count, checked once the content is loaded.
std::string ReadStage(Options& o, const std::string& text) {
    int stage = 0;
    std::string error = ReadWhole("--stage", text, 1, std::numeric_limits<int>::max(), "1 to the number of stages", stage);
    if (error.empty()) o.stage = stage;
    return error;
}

std::string ReadSeed(Options& o, const std::string& text) {
    return ReadWhole("--seed", text, std::uint64_t{0}, std::numeric_limits<std::uint64_t>::max(), o.seed);
}

std::string ReadGalleryPage(Options& o, const std::string& text) {
    o.gallery = true;
    o.galleryPage = text;
    return {};
}

// A base address that file names are appended to: what the web client fetches
// (https, or plain http to this machine), with nothing that would swallow the
// appended path.
std::string ReadHouseAdsServer(Options& o, const std::string& text) {
    std::string problem = Engine::WebAddress::Problem(text, true);
    if (problem.empty() && text.find_first_of("?#") != std::string::npos) problem = "it holds a query or fragment";
    if (problem.empty() && text.back() == '/') problem = "give it without the trailing '/'";
    if (!problem.empty()) {
        return "--house-ads-server must be an https address, or http to this machine (127.0.0.1, localhost), "
               "such as http://127.0.0.1:8765; '" + text + "': " + problem;
    }
    o.houseAdsServer = text;
    return {};
}

/// One option and the field it sets: exactly one of `flag` (an option without a
/// value), `text` (a value kept as given) and `read` (reads and checks a value,
/// setting the fields it implies).
struct OptionRule {
    std::string_view name;
    bool Options::*flag = nullptr;
    std::string Options::*text = nullptr;
    std::string (*read)(Options& o, const std::string& text) = nullptr;
};

constexpr OptionRule Rules[] = {
    {"--help", &Options::help},
    {"-h", &Options::help},
    {"--version", &Options::version},
    {"--headless", &Options::headless},
    {"--autoplay", &Options::autoplay},
    {"--frame-stats", &Options::frameStats},
    {"--quiet", &Options::quiet},
    {"--frames", nullptr, nullptr, ReadFrames},
    {"--stages", nullptr, nullptr, ReadStages},
    {"--stage", nullptr, nullptr, ReadStage},
    {"--seed", nullptr, nullptr, ReadSeed},
    {"--screenshot", nullptr, &Options::screenshot},
    {"--data-dir", nullptr, &Options::dataDir},
    {"--cache-dir", nullptr, &Options::cacheDir},
    {"--content-dir", nullptr, &Options::contentDir},
    {"--gallery", &Options::gallery},
    {"--gallery-page", nullptr, nullptr, ReadGalleryPage},
    {"--offline", &Options::offline},
    {"--no-ads", &Options::noAds},
    {"--house-ads-server", nullptr, nullptr, ReadHouseAdsServer},
};

const OptionRule* FindRule(std::string_view name) {
    for (const OptionRule& rule : Rules) {
        if (rule.name == name) return &rule;
    }
    return nullptr;
}

/// Options of the game that the gallery cannot honour; empty when there is none.
std::string GalleryConflict(const Options& o) {
    if (!o.gallery) return {};
    const char* game = o.autoplay             ? "--autoplay"
                       : o.stage                ? "--stage"
                       : o.noAds                ? "--no-ads"
                       : !o.houseAdsServer.empty() ? "--house-ads-server"
                                                : nullptr;
    if (!game) return {};
    return std::string(game) + " is for the game; it does not go with --gallery or --gallery-page";
}

}  // namespace

std::string UsageText() {
    return "Usage: sinkhole [options]\n"
           "\n"
           "Options (an option's value may also be given as --option=VALUE):\n"
           "  --help              show this text and exit\n"
           "  --version           show the version and exit\n"
           "  --headless          run without a window\n"
           "  --autoplay          let the built-in player play\n"
           "  --stages N          stages the headless player plays, 1 to 1000000 (default 3)\n"
           "  --stage K           start at stage K, 1 to the number of stages\n"
           "  --seed S            seed of the built-in player (same seed, same run)\n"
           "  --frames N          frames to run headless without a player, 0 to 1000000000\n"
           "                      (default 600); with a window, stop after N frames\n"
           "  --screenshot FILE   render --frames frames offscreen and write the last as a PNG\n"
           "  --frame-stats       print the median, 99th percentile and longest frame times\n"
           "                      at exit; headless, the median and 99th percentile of\n"
           "                      the frame steps\n"
           "  --quiet             print only errors (and what --frame-stats asks for)\n"
           "  --data-dir DIR      folder of the saved data (default $XDG_DATA_HOME/sinkhole)\n"
           "  --cache-dir DIR     folder of the temporary cache (default $XDG_CACHE_HOME/sinkhole)\n"
           "  --content-dir DIR   folder of the game content (default: found from the program's\n"
           "                      folder, ../share/sinkhole/content when installed)\n"
           "  --gallery           show the gallery of what the engine can show, one page per\n"
           "                      piece, instead of the game; without a window, list its pages\n"
           "  --gallery-page NAME open the gallery at page NAME (with --screenshot: that page)\n"
           "  --offline           behave as if there were no network connection\n"
           "  --no-ads            play without advertising (no interstitial between stages)\n"
           "  --house-ads-server URL\n"
           "                      fetch the house ads (and the rest of the maker's server\n"
           "                      files) from URL for this run, plain http allowed to this\n"
           "                      machine: e.g. http://127.0.0.1:8765 for sinkhole-serve\n";
}

std::string StageOutOfRange(int stage, int stageCount) {
    return "--stage must be a whole number from 1 to " + std::to_string(stageCount) + " (the stages of the content), got '" +
           std::to_string(stage) + "'";
}

ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
    ParseResult result;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // --name=value, as GNU tools read it: the value is everything after the first '='.
        const std::size_t equals = argument.starts_with("--") ? argument.find('=') : std::string::npos;
        const bool attached = equals != std::string::npos;
        const std::string name = attached ? argument.substr(0, equals) : argument;
        const OptionRule* rule = FindRule(name);
        if (!rule) {
            result.error = "unknown option '" + name + "'";
            return result;
        }
        if (rule->flag) {
            if (attached) {
                result.error = name + " takes no value, got '" + argument + "'";
                return result;
            }
            result.options.*rule->flag = true;
            continue;
        }
        std::string value;
        if (attached) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        } else {
            result.error = name + " needs a value";
            return result;
        }
        if (value.empty()) {
            result.error = name + " needs a value, got an empty one";
            return result;
        }
        if (rule->text) {
            result.options.*rule->text = value;
        } else {
            result.error = rule->read(result.options, value);
            if (!result.error.empty()) return result;
        }
    }
    result.error = GalleryConflict(result.options);
    return result;
}

}  // namespace App
