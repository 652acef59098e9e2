/*
 * Gives lists of arguments to ParseCommandLine and checks the ParseResult: either an empty error
 * and the expected options, or the exact error text. One test pins the default values. The others
 * are driven by tables, where an accepted case describes its changes to a default Options and a
 * rejected case holds the whole message. A change to a default, a limit or the wording of a
 * message therefore has to be made here as well.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace App {
namespace {

/// Compares every field, so an option that lands in the wrong one is seen.
void ExpectSameOptions(const Options& actual, const Options& expected) {
    // These are EXPECTs, so one wrong field does not hide the others. A field added to Options
    // needs a line here too, or the accepted cases will not notice when an option changes it by
    // mistake.
    EXPECT_EQ(actual.help, expected.help);
    EXPECT_EQ(actual.version, expected.version);
    EXPECT_EQ(actual.headless, expected.headless);
    EXPECT_EQ(actual.autoplay, expected.autoplay);
    EXPECT_EQ(actual.frames, expected.frames);
    // Kept apart from frames because the number alone cannot tell: "--frames 600" gives the same
    // count as the default.
    EXPECT_EQ(actual.framesGiven, expected.framesGiven);
    EXPECT_EQ(actual.screenshot, expected.screenshot);
    EXPECT_EQ(actual.frameStats, expected.frameStats);
    EXPECT_EQ(actual.quiet, expected.quiet);
    EXPECT_EQ(actual.stages, expected.stages);
    EXPECT_EQ(actual.stage, expected.stage);
    EXPECT_EQ(actual.seed, expected.seed);
    EXPECT_EQ(actual.dataDir, expected.dataDir);
    EXPECT_EQ(actual.cacheDir, expected.cacheDir);
    EXPECT_EQ(actual.contentDir, expected.contentDir);
    EXPECT_EQ(actual.gallery, expected.gallery);
    EXPECT_EQ(actual.galleryPage, expected.galleryPage);
    EXPECT_EQ(actual.offline, expected.offline);
    EXPECT_EQ(actual.noAds, expected.noAds);
    EXPECT_EQ(actual.houseAdsServer, expected.houseAdsServer);
    // The skills are floats compared exactly and in order, so the parser must round a text such as
    // 0.3 to the same float as the literal 0.3f.
    EXPECT_EQ(actual.skills, expected.skills);
    EXPECT_EQ(actual.record, expected.record);
    EXPECT_EQ(actual.replay, expected.replay);
    EXPECT_EQ(actual.balance, expected.balance);
    EXPECT_EQ(actual.seeds, expected.seeds);
    EXPECT_EQ(actual.outDir, expected.outDir);
    EXPECT_EQ(actual.jobs, expected.jobs);
}

// The defaults are written out as literals here. The accepted cases start from a default Options
// themselves, so they would follow a changed default without failing.
TEST(CommandLine, NothingGivenKeepsTheDefaults) {
    const ParseResult parsed = ParseCommandLine({});
    EXPECT_EQ(parsed.error, "");
    const Options& o = parsed.options;
    // The flags are joined into one check, so a failure says that some flag is on but not which
    // one.
    EXPECT_FALSE(o.help || o.version || o.headless || o.autoplay || o.framesGiven || o.frameStats || o.quiet || o.gallery ||
                 o.offline || o.noAds);
    EXPECT_EQ(o.frames, 600);
    EXPECT_EQ(o.stages, 3);
    // No value at all, as opposed to stage 1, marks that no stage was asked for.
    EXPECT_EQ(o.stage, std::nullopt);
    EXPECT_EQ(o.seed, 1u);
    // Read through SkillOf, which gives 0.5 when the command line names no skill.
    EXPECT_EQ(SkillOf(o), 0.5f);
    EXPECT_FALSE(o.balance);
    EXPECT_EQ(o.seeds, 20);
    // The option itself refuses 0 (see JobsZero below), so 0 cannot come from a given --jobs.
    EXPECT_EQ(o.jobs, 0);
    EXPECT_TRUE(o.record.empty() && o.replay.empty() && o.outDir.empty());
    EXPECT_TRUE(o.screenshot.empty() && o.dataDir.empty() && o.cacheDir.empty() && o.contentDir.empty() && o.galleryPage.empty());
}

// The name becomes the last part of the test's name, so it must be unique within its table and
// made of letters and digits, as GoogleTest asks.
struct AcceptedCase {
    std::string name;
    std::vector<std::string> arguments;
    std::function<void(Options&)> expect;  // changes the defaults into the expected options
};

// Empty, as it just ties the test to its parameter type. The tables below supply the cases, each
// under its own prefix, giving names such as
// Gallery/CommandLineAccepts.SetsExactlyTheFieldsGiven/PageAttached.
class CommandLineAccepts : public ::testing::TestWithParam<AcceptedCase> {};

// Builds the expected options from the defaults plus the case's changes and compares them in full.
// For "--stages 1" the stages must be 1 and the other compared fields must still hold their
// defaults, so a side effect on another field fails too.
TEST_P(CommandLineAccepts, SetsExactlyTheFieldsGiven) {
    const ParseResult parsed = ParseCommandLine(GetParam().arguments);
    // Stops here on an error, since comparing the options of a refused command line would only
    // bury the message.
    ASSERT_EQ(parsed.error, "");
    Options expected;
    GetParam().expect(expected);
    ExpectSameOptions(parsed.options, expected);
}

// Every option at once, each with a value no other option has.
const std::vector<std::string> EveryOptionSeparate = {
    "--help",          "--version",      "--headless",  "--autoplay",   "--frame-stats", "--frames",  "17",
    "--stages",        "5",              "--stage",     "4",            "--seed",        "29",        "--screenshot",
    "shot.png",        "--data-dir",     "data-folder", "--cache-dir",  "cache-folder",  "--content-dir", "content-folder", "--offline",
    "--no-ads",        "--quiet"};
// The same options and values as the list above with each value joined by '=', while the flags
// stay bare. Both lists are checked against EveryOptionSet, so the three have to change together.
const std::vector<std::string> EveryOptionAttached = {
    "--help",          "--version",         "--headless",           "--autoplay",           "--frame-stats",
    "--frames=17",     "--stages=5",        "--stage=4",            "--seed=29",            "--screenshot=shot.png",
    "--data-dir=data-folder", "--cache-dir=cache-folder", "--content-dir=content-folder", "--offline", "--no-ads",
    "--quiet"};

// Shared by the separate and the attached form, which proves that the two spellings give the same
// options.
void EveryOptionSet(Options& o) {
    o.help = o.version = o.headless = o.autoplay = o.frameStats = o.quiet = o.offline = o.noAds = true;
    o.frames = 17;
    // --frames sets two fields: the count and the mark that it was given.
    o.framesGiven = true;
    o.stages = 5;
    o.stage = 4;
    o.seed = 29;
    o.screenshot = "shot.png";
    o.dataDir = "data-folder";
    o.cacheDir = "cache-folder";
    o.contentDir = "content-folder";
}

// Besides the two long command lines, these cases sit on the ends of the ranges; the values one
// step outside are in the Numbers table of refusals. The limits are spelled out in the arguments
// and compared with MaxStages and MaxFrames, so changing a constant alone fails here. --stage is
// accepted up to 2147483647, the largest 32-bit int, so the parser does not decide whether such a
// stage exists. An attached value begins after the first '=' and keeps later ones:
// "--data-dir=a=b" gives "a=b".
INSTANTIATE_TEST_SUITE_P(
    Options, CommandLineAccepts,
    ::testing::Values(
        AcceptedCase{"EveryOptionSeparate", EveryOptionSeparate, EveryOptionSet},
        AcceptedCase{"EveryOptionAttached", EveryOptionAttached, EveryOptionSet},
        AcceptedCase{"ShortHelp", {"-h"}, [](Options& o) { o.help = true; }},
        AcceptedCase{"StagesLeast", {"--stages", "1"}, [](Options& o) { o.stages = 1; }},
        AcceptedCase{"StagesMost", {"--stages", "1000000"}, [](Options& o) { o.stages = MaxStages; }},
        AcceptedCase{"FramesZero", {"--frames", "0"}, [](Options& o) { o.frames = 0;
            // Zero frames is a valid request, and framesGiven shows that it was made.
            o.framesGiven = true;
         }},
        AcceptedCase{"FramesMost", {"--frames=1000000000"}, [](Options& o) { o.frames = MaxFrames;
            o.framesGiven = true;
         }},
        AcceptedCase{"StageLeast", {"--stage", "1"}, [](Options& o) { o.stage = 1; }},
        AcceptedCase{"StageLargeWaitsForTheContent", {"--stage", "2147483647"}, [](Options& o) { o.stage = 2147483647; }},
        AcceptedCase{"SeedZero", {"--seed", "0"}, [](Options& o) { o.seed = 0; }},
        AcceptedCase{"SeedMost", {"--seed", "18446744073709551615"}, [](Options& o) { o.seed = 18446744073709551615u; }},
        AcceptedCase{"LaterReplacesEarlier", {"--stages", "2", "--stages=7"}, [](Options& o) { o.stages = 7; }},
        AcceptedCase{"AttachedValueKeepsLaterEquals", {"--data-dir=a=b"}, [](Options& o) { o.dataDir = "a=b"; }},
        AcceptedCase{"AttachedValueMayStartWithDashes", {"--screenshot=--x.png"}, [](Options& o) { o.screenshot = "--x.png"; }}),
    [](const auto& info) { return info.param.name; });

// The address is kept exactly as given, with its port and path. Plain http passes for this
// machine, by number or by name, and https passes for another host. The refusals below use the
// same prefix, which is allowed because a prefix has to be unique only within one test class.
INSTANTIATE_TEST_SUITE_P(
    HouseAdsServer, CommandLineAccepts,
    ::testing::Values(
        AcceptedCase{"LoopbackHttp", {"--house-ads-server", "http://127.0.0.1:8765"},
                     [](Options& o) { o.houseAdsServer = "http://127.0.0.1:8765"; }},
        AcceptedCase{"Localhost", {"--house-ads-server=http://localhost:8080/ads"},
                     [](Options& o) { o.houseAdsServer = "http://localhost:8080/ads"; }},
        AcceptedCase{"Https", {"--house-ads-server", "https://staging.example.com"},
                     [](Options& o) { o.houseAdsServer = "https://staging.example.com"; }}),
    [](const auto& info) { return info.param.name; });

// The gallery with the options that apply to it; a page name implies the gallery.
INSTANTIATE_TEST_SUITE_P(
    Gallery, CommandLineAccepts,
    ::testing::Values(
        AcceptedCase{"Gallery", {"--gallery"}, [](Options& o) { o.gallery = true; }},
        AcceptedCase{"PageImpliesTheGallery", {"--gallery-page", "UiText"}, [](Options& o) {
            // Set although --gallery itself was not given.
            o.gallery = true;
            o.galleryPage = "UiText";
        }},
        AcceptedCase{"PageAttached", {"--gallery-page=UiGrid"}, [](Options& o) {
            o.gallery = true;
            o.galleryPage = "UiGrid";
        }},
        AcceptedCase{"PageScreenshot", {"--gallery-page", "UiShadows", "--screenshot", "page.png", "--frames", "12", "--headless"},
                     [](Options& o) {
                         // Headless, a screenshot and a frame count go with the gallery, unlike
                         // the options refused in GalleryConflicts below.
                         o.gallery = o.headless = o.framesGiven = true;
                         o.galleryPage = "UiShadows";
                         o.screenshot = "page.png";
                         o.frames = 12;
                     }},
        AcceptedCase{"LaterPageReplacesEarlier", {"--gallery-page", "UiText", "--gallery", "--gallery-page=UiGrid"}, [](Options& o) {
            // The bare --gallery between the two pages does not matter, and the last page given
            // wins.
            o.gallery = true;
            o.galleryPage = "UiGrid";
        }}),
    [](const auto& info) { return info.param.name; });

// Recording, replaying and the balance report. A recorded or replayed run is
// offline: answers from the network cannot be replayed.
INSTANTIATE_TEST_SUITE_P(
    RecordReplayBalance, CommandLineAccepts,
    ::testing::Values(
        AcceptedCase{"SkillLeast", {"--skill", "0"}, [](Options& o) { o.skills = {0.0f}; }},
        AcceptedCase{"SkillMost", {"--skill=1"}, [](Options& o) { o.skills = {1.0f}; }},
        AcceptedCase{"SkillFraction", {"--skill", "0.25"}, [](Options& o) { o.skills = {0.25f}; }},
        AcceptedCase{"Record", {"--record", "run.rec", "--autoplay"}, [](Options& o) {
            o.record = "run.rec";
            // --record turns offline on by itself, as the arguments hold no --offline. Autoplay
            // may be recorded, whereas --replay refuses it.
            o.autoplay = o.offline = true;
        }},
        AcceptedCase{"Replay", {"--replay=run.rec", "--headless"}, [](Options& o) {
            o.replay = "run.rec";
            // Here too offline comes from --replay and not from an argument of its own.
            o.headless = o.offline = true;
        }},
        AcceptedCase{"BalanceWithSkills", {"--balance", "--seeds", "3", "--skill", "0.3", "--skill=0.8", "--out", "report", "--jobs", "2"},
                     [](Options& o) {
                         o.balance = true;
                         o.seeds = 3;
                         // Repeated --skill options add up in the order given, unlike --stages,
                         // where the later value replaces the earlier. This holds with --balance;
                         // without it a second --skill is refused. Note that offline is not among
                         // the expected changes, so --balance must leave it off.
                         o.skills = {0.3f, 0.8f};
                         o.outDir = "report";
                         o.jobs = 2;
                     }}),
    [](const auto& info) { return info.param.name; });

// The error is the complete message and not a fragment, so the wording is part of what is tested.
struct RejectedCase {
    std::string name;
    std::vector<std::string> arguments;
    std::string error;
};

class CommandLineRejects : public ::testing::TestWithParam<RejectedCase> {};

// Looks at the error alone. What the options hold after a refused command line is left unchecked.
TEST_P(CommandLineRejects, WithAMessageThatNamesTheOptionAndTheRange) {
    EXPECT_EQ(ParseCommandLine(GetParam().arguments).error, GetParam().error);
}

// The shared start of the message; each case adds the refused text in quotes. "--stages 0" thus
// ends in "from 1 to 1000000, got '0'".
const std::string StagesRange = "--stages must be a whole number from 1 to 1000000, got ";
const std::string FramesRange = "--frames must be a whole number from 0 to 1000000000, got ";
// The upper end is given in words because the limit depends on the stages and is not a fixed
// number like the others.
const std::string StageRange = "--stage must be a whole number from 1 to the number of stages, got ";
// The largest seed is 2^64 - 1, the most that an unsigned 64-bit number holds.
const std::string SeedRange = "--seed must be a whole number from 0 to 18446744073709551615, got ";

// The whole text has to be a plain number in range. "3x" must not be read as 3, and " 3" and "+3"
// are refused although C's strtol would take them. 99999999999 does not fit a 32-bit int and must
// be refused, not cut down to one that might be in range. Likewise the seed "-1" must not wrap
// round to the largest unsigned number, as it does with strtoull. The message quotes the text as
// it was typed, spaces included.
INSTANTIATE_TEST_SUITE_P(
    Numbers, CommandLineRejects,
    ::testing::Values(RejectedCase{"StagesZero", {"--stages", "0"}, StagesRange + "'0'"},
                      RejectedCase{"StagesMostPlusOne", {"--stages", "1000001"}, StagesRange + "'1000001'"},
                      RejectedCase{"StagesBeyondInt", {"--stages", "99999999999"}, StagesRange + "'99999999999'"},
                      RejectedCase{"StagesNegative", {"--stages", "-2"}, StagesRange + "'-2'"},
                      RejectedCase{"StagesFraction", {"--stages", "2.5"}, StagesRange + "'2.5'"},
                      RejectedCase{"StagesTrailingText", {"--stages", "3x"}, StagesRange + "'3x'"},
                      RejectedCase{"StagesLeadingSpace", {"--stages", " 3"}, StagesRange + "' 3'"},
                      RejectedCase{"StagesPlusSign", {"--stages=+3"}, StagesRange + "'+3'"},
                      RejectedCase{"FramesNegative", {"--frames", "-1"}, FramesRange + "'-1'"},
                      RejectedCase{"FramesMostPlusOne", {"--frames", "1000000001"}, FramesRange + "'1000000001'"},
                      RejectedCase{"StageZero", {"--stage", "0"}, StageRange + "'0'"},
                      RejectedCase{"StageNegative", {"--stage=-1"}, StageRange + "'-1'"},
                      RejectedCase{"StageBeyondInt", {"--stage", "2147483648"}, StageRange + "'2147483648'"},
                      RejectedCase{"SeedNegative", {"--seed", "-1"}, SeedRange + "'-1'"},
                      RejectedCase{"SeedMostPlusOne", {"--seed", "18446744073709551616"}, SeedRange + "'18446744073709551616'"},
                      RejectedCase{"SeedWord", {"--seed", "seven"}, SeedRange + "'seven'"}),
    [](const auto& info) { return info.param.name; });

// Tells apart two mistakes: nothing follows the option, or what follows is empty. An empty value
// has the same message in the separate and the attached form, and it is reported before the number
// is looked at, so "--frames" with an empty value does not give the range message.
INSTANTIATE_TEST_SUITE_P(
    MissingValues, CommandLineRejects,
    ::testing::Values(RejectedCase{"TrailingFrames", {"--headless", "--frames"}, "--frames needs a value"},
                      RejectedCase{"TrailingStages", {"--stages"}, "--stages needs a value"},
                      RejectedCase{"TrailingStage", {"--stage"}, "--stage needs a value"},
                      RejectedCase{"TrailingSeed", {"--seed"}, "--seed needs a value"},
                      RejectedCase{"TrailingScreenshot", {"--screenshot"}, "--screenshot needs a value"},
                      RejectedCase{"TrailingDataDir", {"--data-dir"}, "--data-dir needs a value"},
                      RejectedCase{"TrailingCacheDir", {"--cache-dir"}, "--cache-dir needs a value"},
                      RejectedCase{"TrailingContentDir", {"--content-dir"}, "--content-dir needs a value"},
                      RejectedCase{"EmptyScreenshot", {"--screenshot", ""}, "--screenshot needs a value, got an empty one"},
                      RejectedCase{"EmptyDataDir", {"--data-dir", ""}, "--data-dir needs a value, got an empty one"},
                      RejectedCase{"EmptyCacheDir", {"--cache-dir", ""}, "--cache-dir needs a value, got an empty one"},
                      RejectedCase{"EmptyContentDir", {"--content-dir", ""}, "--content-dir needs a value, got an empty one"},
                      RejectedCase{"EmptyFrames", {"--frames", ""}, "--frames needs a value, got an empty one"},
                      RejectedCase{"EmptySeed", {"--seed", ""}, "--seed needs a value, got an empty one"},
                      RejectedCase{"EmptyAttachedStages", {"--stages="}, "--stages needs a value, got an empty one"},
                      RejectedCase{"EmptyAttachedStage", {"--stage="}, "--stage needs a value, got an empty one"},
                      RejectedCase{"EmptyAttachedScreenshot", {"--screenshot="}, "--screenshot needs a value, got an empty one"},
                      RejectedCase{"TrailingGalleryPage", {"--gallery-page"}, "--gallery-page needs a value"},
                      RejectedCase{"EmptyGalleryPage", {"--gallery-page="}, "--gallery-page needs a value, got an empty one"}),
    [](const auto& info) { return info.param.name; });

// A flag refuses an '=' even with nothing after it, and its message quotes the whole argument. An
// unknown long option is quoted without its value, so "--bogus=3" is reported as '--bogus',
// whereas "-h=1" is not split and is quoted whole. Beginnings of option names are not completed:
// "--stag" is unknown. With two mistakes the earlier one is reported, so "--stages 0 --bogus"
// gives the range message.
INSTANTIATE_TEST_SUITE_P(
    Names, CommandLineRejects,
    ::testing::Values(RejectedCase{"FlagWithValue", {"--headless=1"}, "--headless takes no value, got '--headless=1'"},
                      RejectedCase{"FlagWithEmptyValue", {"--autoplay="}, "--autoplay takes no value, got '--autoplay='"},
                      RejectedCase{"HelpWithValue", {"--help=yes"}, "--help takes no value, got '--help=yes'"},
                      RejectedCase{"Unknown", {"--headless", "--bogus"}, "unknown option '--bogus'"},
                      RejectedCase{"UnknownAttached", {"--bogus=3"}, "unknown option '--bogus'"},
                      RejectedCase{"UnknownShort", {"-x"}, "unknown option '-x'"},
                      RejectedCase{"ShortWithEquals", {"-h=1"}, "unknown option '-h=1'"},
                      RejectedCase{"Bare", {"stage3"}, "unknown option 'stage3'"},
                      RejectedCase{"PrefixOfAnOption", {"--stag", "3"}, "unknown option '--stag'"},
                      RejectedCase{"FirstErrorWins", {"--stages", "0", "--bogus"}, StagesRange + "'0'"},
                      RejectedCase{"GalleryWithValue", {"--gallery=UiText"}, "--gallery takes no value, got '--gallery=UiText'"}),
    [](const auto& info) { return info.param.name; });

// The gallery plays no game: the game's own options are refused with it, in
// either order and whichever of the two gallery options is given.
const std::string AutoplayNotWithGallery = "--autoplay is for the game; it does not go with --gallery or --gallery-page";
// The text names both gallery options, so it is the same whichever of them was on the command
// line.
const std::string StageNotWithGallery = "--stage is for the game; it does not go with --gallery or --gallery-page";
const std::string NoAdsNotWithGallery = "--no-ads is for the game; it does not go with --gallery or --gallery-page";

// The shared start of the message. Each case adds the address in quotes, a colon and the
// particular reason.
const std::string ServerForm = "--house-ads-server must be an https address, or http to this machine (127.0.0.1, "
                               "localhost), such as http://127.0.0.1:8765; ";

INSTANTIATE_TEST_SUITE_P(
    HouseAdsServer, CommandLineRejects,
    ::testing::Values(
        RejectedCase{"RemotePlainHttp", {"--house-ads-server", "http://example.com"},
                     ServerForm + "'http://example.com': plain http is only fetched from this machine"},
        RejectedCase{"FileScheme", {"--house-ads-server", "file:///etc"},
                     ServerForm + "'file:///etc': the address has no host"},
        RejectedCase{"NoScheme", {"--house-ads-server", "127.0.0.1:8765"},
                     ServerForm + "'127.0.0.1:8765': the address is malformed (Unsupported URL scheme)"},
        RejectedCase{"OtherScheme", {"--house-ads-server", "ftp://127.0.0.1"},
                     ServerForm + "'ftp://127.0.0.1': only http and https addresses are fetched, not 'ftp'"},
        RejectedCase{"TrailingSlash", {"--house-ads-server", "http://127.0.0.1:8765/"},
                     ServerForm + "'http://127.0.0.1:8765/': give it without the trailing '/'"},
        RejectedCase{"Query", {"--house-ads-server", "http://127.0.0.1:8765/?x="},
                     ServerForm + "'http://127.0.0.1:8765/?x=': it holds a query or fragment"},
        RejectedCase{"WithTheGallery", {"--gallery", "--house-ads-server", "http://127.0.0.1:8765"},
                     "--house-ads-server is for the game; it does not go with --gallery or --gallery-page"}),
    [](const auto& info) { return info.param.name; });

// The refused option comes before the gallery option in some cases and after it in others. When
// "--autoplay" comes first nothing is wrong yet, so the conflict cannot be found by looking only
// at the options already read when it is met.
INSTANTIATE_TEST_SUITE_P(
    GalleryConflicts, CommandLineRejects,
    ::testing::Values(RejectedCase{"AutoplayAfterGallery", {"--gallery", "--autoplay"}, AutoplayNotWithGallery},
                      RejectedCase{"AutoplayBeforePage", {"--autoplay", "--gallery-page", "UiText"}, AutoplayNotWithGallery},
                      RejectedCase{"StageWithGallery", {"--stage", "2", "--gallery"}, StageNotWithGallery},
                      RejectedCase{"StageWithPage", {"--gallery-page=UiText", "--stage=1"}, StageNotWithGallery},
                      RejectedCase{"NoAdsWithGallery", {"--no-ads", "--gallery"}, NoAdsNotWithGallery}),
    [](const auto& info) { return info.param.name; });

// Unlike the ranges above this one allows fractions, with both 0 and 1 included.
const std::string SkillRange = "--skill must be a number from 0 to 1, such as 0.5, got ";

// Values out of range come first, then options that exclude each other. "nan" needs a case of its
// own because it can be read as a float and compares false with both limits, so a check for "below
// 0 or above 1" would let it through. The conflicts name the option that has to go: --balance with
// --record complains about --record. Several skills are refused here for want of --balance, while
// BalanceWithSkills above accepts them.
INSTANTIATE_TEST_SUITE_P(
    RecordReplayBalance, CommandLineRejects,
    ::testing::Values(RejectedCase{"SkillAboveOne", {"--skill", "1.5"}, SkillRange + "'1.5'"},
                      RejectedCase{"SkillNegative", {"--skill", "-0.1"}, SkillRange + "'-0.1'"},
                      RejectedCase{"SkillNotANumber", {"--skill", "nan"}, SkillRange + "'nan'"},
                      RejectedCase{"SkillTrailingText", {"--skill", "0.5x"}, SkillRange + "'0.5x'"},
                      RejectedCase{"SeedsZero", {"--balance", "--seeds", "0"}, "--seeds must be a whole number from 1 to 10000, got '0'"},
                      RejectedCase{"JobsZero", {"--balance", "--jobs=0"}, "--jobs must be a whole number from 1 to 1024, got '0'"},
                      RejectedCase{"TwoSkillsWithoutBalance", {"--skill", "0.2", "--skill", "0.4"},
                                   "--skill is given more than once; only --balance compares several skills"},
                      RejectedCase{"RecordAndReplay", {"--record", "a.rec", "--replay", "b.rec"}, "--record and --replay do not go together"},
                      RejectedCase{"ReplayWithAutoplay", {"--replay", "a.rec", "--autoplay"},
                                   "--autoplay does not go with --replay: the recorded input plays"},
                      RejectedCase{"BalanceAndRecord", {"--balance", "--record", "a.rec"}, "--record does not go with --balance"},
                      RejectedCase{"ReplayWithGallery", {"--gallery", "--replay", "a.rec"},
                                   "--replay is for the game; it does not go with --gallery or --gallery-page"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace App
