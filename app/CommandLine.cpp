#include "app/CommandLine.h"

#include <charconv>
#include <limits>
#include <string_view>

#include "platform/core/NumberChars.h"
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

std::string ReadSkill(Options& o, const std::string& text) {
    float skill = 0.0f;
    if (!Engine::ReadFloat(text, skill) || !(skill >= 0.0f && skill <= 1.0f)) {
        return "--skill must be a number from 0 to 1, such as 0.5, got '" + text + "'";
    }
    o.skills.push_back(skill);
    return {};
}

std::string ReadSeeds(Options& o, const std::string& text) { return ReadWhole("--seeds", text, 1, MaxSeeds, o.seeds); }
std::string ReadJobs(Options& o, const std::string& text) { return ReadWhole("--jobs", text, 1, MaxJobs, o.jobs); }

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
    {"--skill", nullptr, nullptr, ReadSkill},
    {"--record", nullptr, &Options::record},
    {"--replay", nullptr, &Options::replay},
    {"--balance", &Options::balance},
    {"--seeds", nullptr, nullptr, ReadSeeds},
    {"--out", nullptr, &Options::outDir},
    {"--jobs", nullptr, nullptr, ReadJobs},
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

/// Ways of running that exclude one another, and a replay's other player; empty when there is none.
std::string ModeConflict(const Options& o) {
    const bool recording = !o.record.empty(), replaying = !o.replay.empty();
    if (o.skills.size() > 1 && !o.balance) return "--skill is given more than once; only --balance compares several skills";
    if (recording && replaying) return "--record and --replay do not go together";
    if (o.balance && (recording || replaying || o.gallery)) {
        return std::string(recording ? "--record" : replaying ? "--replay" : "--gallery") + " does not go with --balance";
    }
    if (replaying && o.autoplay) return "--autoplay does not go with --replay: the recorded input plays";
    if (o.gallery && (recording || replaying)) {
        return std::string(recording ? "--record" : "--replay") + " is for the game; it does not go with --gallery or --gallery-page";
    }
    return {};
}

}  // namespace

float SkillOf(const Options& options) { return options.skills.empty() ? DefaultSkill : options.skills.back(); }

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
    if (result.error.empty()) result.error = ModeConflict(result.options);
    // Answers from the network cannot be replayed: recorded and replayed runs play without it.
    if (!result.options.record.empty() || !result.options.replay.empty()) result.options.offline = true;
    return result;
}

}  // namespace App
