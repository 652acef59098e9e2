#pragma once
// The options of the sinkhole executable.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace App {

/// Largest --stages and --frames values: bounds that no real run needs, so a typo
/// (an extra digit or two) is caught instead of running for days.
constexpr int MaxStages = 1'000'000;
constexpr int MaxFrames = 1'000'000'000;

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool autoplay = false;
    int frames = 600;
    /// --frames was given: a window run also stops after that many frames.
    bool framesGiven = false;
    /// Write a picture of the last of `frames` frames to this PNG file and exit.
    std::string screenshot;
    /// Print the median and 99th percentile frame times (headless: step times) at exit.
    bool frameStats = false;
    /// Print only errors (and what an option asks to print: --frame-stats, --help, --version).
    bool quiet = false;
    int stages = 3;
    /// Stage to start at (1-based); checked against the content's stage count once it is loaded.
    std::optional<int> stage;
    std::uint64_t seed = 1;
    /// How well the built-in player plays, 0 to 1, one per --skill given; none: DefaultSkill.
    /// Only --balance takes more than one.
    std::vector<float> skills;
    /// Write what the run needs to be replayed to this file.
    std::string record;
    /// Play the run recorded in this file back in place of a player.
    std::string replay;
    /// Autoplay every stage with `seeds` seeds at each skill and report the win rates.
    bool balance = false;
    int seeds = 20;
    /// Folder of balance.svg and balance.json (default: the current folder).
    std::string outDir;
    /// Child processes of --balance; 0: one per core.
    int jobs = 0;
    std::string dataDir;
    std::string cacheDir;
    std::string contentDir;
    /// Show the gallery of what the engine can show instead of the game.
    bool gallery = false;
    /// The gallery page to open first (--gallery-page sets `gallery` too);
    /// checked against the content's pages once they are loaded.
    std::string galleryPage;
    /// Answer "not connected" to every connectivity question (the offline dialogs show).
    bool offline = false;
    /// Play without the ad network: every ad the game asks for closes at once.
    bool noAds = false;
    /// The maker's web server for this run (the deployment's domain, where the
    /// house ads come from), with plain http allowed to this machine; empty:
    /// the deployment's. An http(s) base address without a trailing '/', query or fragment.
    std::string houseAdsServer;
};

/// The skill of the built-in player without --skill.
constexpr float DefaultSkill = 0.5f;
/// Largest --seeds and --jobs values.
constexpr int MaxSeeds = 10'000;
constexpr int MaxJobs = 1'024;

/// The one skill of a run that is not --balance.
float SkillOf(const Options& options);

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was understood
};

/// Reads `--name value` and `--name=value` options; a later option replaces an
/// earlier one. Values may not be empty; numbers must be in their option's range.
/// The gallery plays no game: --autoplay, --stage, --no-ads and --house-ads-server do not go with it.
/// --skill may be given several times for --balance only; --record, --replay and
/// --balance exclude one another and the gallery; a replay has no other player.
ParseResult ParseCommandLine(const std::vector<std::string>& arguments);

/// The error for a --stage number outside 1..stageCount, the stages the content has.
std::string StageOutOfRange(int stage, int stageCount);

}  // namespace App
