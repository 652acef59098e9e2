/*
 * Checks the static helpers of DataManager that need no running scene: file names from addresses,
 * compact dates, enum names, picture signatures, colour values, folders and packed texts. Most are
 * plain input and output tables. Where a helper reports failure through the log, a LogCapture is
 * set up before the call. The packed text test also builds its own content folder and makes the
 * library available through an active context.
 */
#include "framework/data/DataManager.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/content/ContentLibrary.h"
#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "tests/platform/files/TempFolder.h"

namespace Quorvel::Standard {

// The negative member in a signed type shows whether the fallback compares values as signed or
// unsigned.
enum class Speed : std::int8_t { Fast = 2, Slow = 1, Stopped = -1 };

// The specialisation has to stand in the namespace of the EnumNames template and before
// GetEnumFromString<Speed> is used. The names listed here are the ones matched against the text.
template <>
struct EnumNames<Speed> {
    static constexpr std::array<EnumMember<Speed>, 3> members{
        {{Speed::Fast, "Fast"}, {Speed::Slow, "Slow"}, {Speed::Stopped, "Stopped"}}};
};

}  // namespace Quorvel::Standard

namespace {

using Engine::DateTime;
using Quorvel::Standard::DataManager;
using Quorvel::Standard::Speed;

TEST(DataManager, GetFileNameFromUrlIsTheLastSegment) {
    EXPECT_EQ(DataManager::GetFileNameFromUrl("a/b/c.png"), "c.png");
    EXPECT_EQ(DataManager::GetFileNameFromUrl("c.png"), "c.png");
    // An address ending in a slash has an empty last segment, so callers must be ready for an
    // empty name.
    EXPECT_EQ(DataManager::GetFileNameFromUrl("https://www.quorvel.com/controller/"), "");
}

struct DateCase {
    const char* name;
    const char* text;
    // No value means that the text must be refused.
    std::optional<DateTime> expected;
};

class CompactDates : public ::testing::TestWithParam<DateCase> {};

// A refused text gives an empty optional, not a default date that could pass for a real one.
TEST_P(CompactDates, ParseExactlyOrFail) { EXPECT_EQ(DataManager::GetDateTime(GetParam().text), GetParam().expected); }

// The form is year, month and day with two digits each and an optional hour; text after a tab or
// line end is ignored. The century turns between 29 and 30. Impossible values are refused, not
// carried over: 19.02.30 does not become a day in March, nor hour 24 the next day.
INSTANTIATE_TEST_SUITE_P(
    DataManager, CompactDates,
    ::testing::Values(DateCase{"Day", "19.12.31", DateTime{2019, 12, 31}},
                      DateCase{"DayAndHour", "19.12.31.23", DateTime{2019, 12, 31, 23}},
                      DateCase{"SpecDay", "21.03.05", DateTime{2021, 3, 5}},
                      DateCase{"HourThenMoreFields", "21.03.05.14\tApp\t1.2\r\nnext line", DateTime{2021, 3, 5, 14}},
                      DateCase{"WindowsLineEnd", "21.03.05\r\n22.01.01", DateTime{2021, 3, 5}},
                      DateCase{"Year29", "29.01.01", DateTime{2029, 1, 1}},
                      DateCase{"Year30", "30.01.01", DateTime{1930, 1, 1}},
                      DateCase{"TwoParts", "19.12", std::nullopt},
                      DateCase{"OneDigitMonth", "19.1.31", std::nullopt},
                      DateCase{"NoSuchDay", "19.02.30", std::nullopt},
                      DateCase{"HourTooLarge", "19.12.31.24", std::nullopt},
                      DateCase{"Letters", "ab.cd.ef", std::nullopt},
                      DateCase{"Empty", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataManager, GetEnumFromStringIgnoresCaseAndSpacesAndFallsBackToTheLowestUnsignedValue) {
    EXPECT_EQ(DataManager::GetEnumFromString<Speed>("  sLoW \t"), Speed::Slow);
    EXPECT_EQ(DataManager::GetEnumFromString<Speed>("FAST"), Speed::Fast);
    EXPECT_EQ(DataManager::GetEnumFromString<Speed>("stopped"), Speed::Stopped);
    // -1 reads as the largest unsigned value, so Slow (1) comes first.
    EXPECT_EQ(DataManager::GetEnumFromString<Speed>("reverse"), Speed::Slow);
    // The fallback is an ordinary member, so from the result alone a caller cannot tell an empty
    // or unknown text from a real "Slow".
    EXPECT_EQ(DataManager::GetEnumFromString<Speed>(""), Speed::Slow);
}

struct SignatureCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    bool accepted;
};

class ImageStarts : public ::testing::TestWithParam<SignatureCase> {};

TEST_P(ImageStarts, AcceptPngAndAnyJpeg) {
    Engine::LogCapture log;
    EXPECT_EQ(DataManager::CheckPngFile(GetParam().bytes), GetParam().accepted);
    // The refusal is logged by the check itself, and an accepted picture must log nothing.
    EXPECT_EQ(log.Contains("Texture cannot be loaded"), !GetParam().accepted);
}

// The two JPEG cases differ in their fourth byte, so only the three bytes before it can be
// required. Four bytes of a PNG start are too few, and the empty input must be refused without
// reading past its end.
INSTANTIATE_TEST_SUITE_P(
    DataManager, ImageStarts,
    ::testing::Values(
        SignatureCase{"Png", {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00}, true},
        SignatureCase{"Jfif", {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 0x4A, 0x46, 0x49, 0x46}, true},
        SignatureCase{"Exif", {0xFF, 0xD8, 0xFF, 0xE1, 0x00, 0x08, 0x45, 0x78, 0x69, 0x66}, true},
        SignatureCase{"FourPngBytes", {0x89, 0x50, 0x4E, 0x47}, false},
        SignatureCase{"Html", {'<', 'h', 't', 'm', 'l', '>', ' ', ' ', ' ', ' '}, false},
        SignatureCase{"Empty", {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataManager, ColourValueOperationsKeepHueAndSaturation) {
    const Engine::Color orange{1.0f, 0.5f, 0.0f, 0.3f};
    // Halving the three channels together keeps their proportions, and with them hue and
    // saturation. Alpha comes out as 1 even though 0.3 went in.
    const Engine::Color half = DataManager::ConvertColorValueInHalf(orange);
    EXPECT_FLOAT_EQ(half.r, 0.5f);
    EXPECT_FLOAT_EQ(half.g, 0.25f);
    EXPECT_FLOAT_EQ(half.b, 0.0f);
    EXPECT_FLOAT_EQ(half.a, 1.0f);

    // The ratio is the part taken away: 0.25 leaves 0.75 of each channel, so 0.8 becomes 0.6.
    const Engine::Color reduced = DataManager::ReduceColorValueByRatio(Engine::Color{0.2f, 0.4f, 0.8f, 0.0f}, 0.25f);
    EXPECT_FLOAT_EQ(reduced.r, 0.15f);
    EXPECT_FLOAT_EQ(reduced.g, 0.3f);
    EXPECT_FLOAT_EQ(reduced.b, 0.6f);
    EXPECT_FLOAT_EQ(reduced.a, 1.0f);
    // A ratio outside 0..1 keeps the value within it.
    EXPECT_EQ(DataManager::ReduceColorValueByRatio(orange, 2.0f), (Engine::Color{0.0f, 0.0f, 0.0f, 1.0f}));
    // Taking away -3 would multiply the value 0.5 by 4, but it is held at 1, which is a factor of
    // 2. Green follows that factor to 0.5; limiting each channel on its own would have raised it
    // to 1 and changed the hue.
    const Engine::Color brighter = DataManager::ReduceColorValueByRatio(Engine::Color{0.5f, 0.25f, 0.0f}, -3.0f);
    EXPECT_FLOAT_EQ(brighter.r, 1.0f);
    EXPECT_FLOAT_EQ(brighter.g, 0.5f);
}

TEST(DataManager, FindAndCreateFolderMakesTheFolderPartWithItsParents) {
    Engine::TempFolder temp;
    const std::string file = (temp / "a" / "b" / "list.txt").string();
    EXPECT_TRUE(DataManager::FindAndCreateFolder(file));
    EXPECT_TRUE(std::filesystem::is_directory(temp / "a" / "b"));
    // The last part is taken as a file name and must not be created, neither as a file nor as a
    // folder.
    EXPECT_FALSE(std::filesystem::exists(file));
    // A bare file name has no folder part, which counts as success with nothing to create.
    EXPECT_TRUE(DataManager::FindAndCreateFolder("list.txt"));
    EXPECT_FALSE(std::filesystem::exists("list.txt"));
}

TEST(DataManager, GetStringFromLocalTextReadsPackedTextsAndLogsMissingOrEmptyOnes) {
    Engine::TempFolder content;
    std::filesystem::create_directories(content / "Data");
    std::ofstream(content / "Data" / "Names.txt") << "Ada\nGrace\n";
    // Opening and closing the stream leaves a file of zero length.
    std::ofstream(content / "Data" / "Empty.txt");
    std::ofstream(content / "Data" / "Template.json") << "{}";
    Engine::ContentLibrary library(content.Path());
    Engine::EngineContext context;
    // The helper is static and takes no library, so it has to find this one through the active
    // context. These objects must stay alive until the last call.
    Engine::ProvidedService<Engine::ContentLibrary> provided(context, library);
    Engine::ActiveContext active(context);
    Engine::LogCapture log;

    // The name goes without folder and extension: "Names" finds Data/Names.txt.
    EXPECT_EQ(DataManager::GetStringFromLocalText("Names"), "Ada\nGrace\n");
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(DataManager::GetStringFromLocalText("Missing"), "");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Missing : 파일 없음."), 1);
    // A Template file exists, but as .json, and only a text counts.
    EXPECT_EQ(DataManager::GetStringFromLocalText("Template"), "");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Template : 파일 없음."), 1);
    // The result is the same empty string as for a missing text; only the logged message tells the
    // two apart.
    EXPECT_EQ(DataManager::GetStringFromLocalText("Empty"), "");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Empty : 내용 없음."), 1);
}

}  // namespace
