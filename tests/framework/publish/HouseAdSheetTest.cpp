/*
 * Feeds tab-separated ad lists to HouseAdSheet::Parse and HouseAdSheet::Problem and checks the
 * sections, links and install flags that come back. The local Parse helper fixes the store prefix
 * and lets a set of package names play the device, so a test states just its text and what is
 * installed. The table of problem cases goes through Problem alone. The last test puts a list from
 * the test data folder through both calls, so a list that passes as sound is also shown to parse.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "framework/publish/HouseAdSheet.h"
#include "platform/core/Log.h"
#include "tests/common/CaseName.h"

using Quorvel::Standard::HouseAdNativeData;
using Quorvel::Standard::HouseAdSheet;

namespace {

// An entry without a usable link of its own gets this prefix plus its final package name as its
// store link.
constexpr const char* StorePrefix = "https://play.google.com/store/apps/details?id=";

/// A list as the maker's server gives it: a boost section of two, a normal
/// section of two, and a third section that is not read.
const std::string List =
    "0\thttps://videos.quorvel.com/house\n"
    "BOOST\n"
    "1\tziridezoz\t\tzzios\thttps://apps.apple.com/app/id1\tziri.mp4\tZiridezoz\tnew!\n"
    "2\tcom.quorvel.tumble\thttps://example.com/tumble\t\t\thttps://cdn.example.com/v/tumble.mp4\tTumble\t\n"
    "NORMAL\n"
    "4\tcom.other.stack\tjavascript:alert('http')\t\t\tstack.mp4\tStack\t\n"
    "5\tdrift\r\n"
    "NEXT\n"
    "6\tcom.quorvel.never\t\t\t\tnever.mp4\tNever\t\n";

// The lambda turns the view into a std::string because a std::set<std::string> with the default
// order cannot be searched by string_view. It holds `installed` by reference, which is enough for
// a call made before this function returns.
HouseAdSheet Parse(const std::string& text, const std::set<std::string>& installed = {}) {
    return HouseAdSheet::Parse(text, StorePrefix,
                               [&](std::string_view package) { return installed.contains(std::string(package)); });
}

// Keeps the order of the list, so the comparisons check the order of the entries as well as their
// names.
std::vector<std::string> Packages(const std::vector<HouseAdNativeData>& apps) {
    std::vector<std::string> packages;
    for (const HouseAdNativeData& app : apps) packages.push_back(app.androidPackageName);
    return packages;
}

struct ProblemCase {
    const char* name;
    const char* text;
    const char* problem;  // a fragment of the problem; "" for a sound list
};
class HouseAdSheetProblem : public ::testing::TestWithParam<ProblemCase> {};

}  // namespace

// Bare names gain a prefix, so "ziridezoz" comes out as "com.quorvel.ziridezoz", while
// "com.other.stack" stays as written. The "\r" after "drift" must not end up in the package name,
// and "com.quorvel.never" must not show up because it stands under the third title.
TEST(HouseAdSheet, ReadsTheHeaderAndBothSectionsAndNothingAfter) {
    const HouseAdSheet sheet = Parse(List);
    EXPECT_EQ(sheet.videoFolderUrl, "https://videos.quorvel.com/house");
    EXPECT_EQ(Packages(sheet.boost), (std::vector<std::string>{"com.quorvel.ziridezoz", "com.quorvel.tumble"}));
    EXPECT_EQ(Packages(sheet.normal), (std::vector<std::string>{"com.other.stack", "com.quorvel.drift"}));

    // The entry's eight fields are, in order, a number, the Android package, the Android link, the
    // iOS package, the iOS link, the video, the game's name and the contents. Its Android link is
    // empty, so the link is built from the prefix.
    const HouseAdNativeData& first = sheet.boost[0];
    EXPECT_EQ(first.androidStoreLink, std::string(StorePrefix) + "com.quorvel.ziridezoz");
    EXPECT_EQ(first.iosPackageName, "zzios");
    EXPECT_EQ(first.iosStoreLink, "https://apps.apple.com/app/id1");
    EXPECT_EQ(first.videoFileName, "ziri.mp4");
    EXPECT_EQ(first.gameName, "Ziridezoz");
    EXPECT_EQ(first.contents, "new!");
    EXPECT_EQ(sheet.boost[1].androidStoreLink, "https://example.com/tumble");
    // The refused link holds the letters "http" inside its argument, so a search for them anywhere
    // in the text would let it through.
    EXPECT_EQ(sheet.normal[0].androidStoreLink, std::string(StorePrefix) + "com.other.stack")
        << "a javascript: link never reaches the panel";
}

TEST(HouseAdSheet, MissingFieldsReadAsEmpty) {
    const HouseAdSheet sheet = Parse(List);
    // Stops the test here if an entry is missing, since the next line indexes the second one.
    ASSERT_EQ(sheet.normal.size(), 2u);
    const HouseAdNativeData& drift = sheet.normal[1];
    EXPECT_EQ(drift.androidStoreLink, std::string(StorePrefix) + "com.quorvel.drift");
    EXPECT_EQ(drift.videoFileName, "");
    EXPECT_EQ(drift.gameName, "");
    EXPECT_EQ(drift.contents, "");
}

// The set holds full names while the list says "ziridezoz" and "drift", so the flags come out true
// only if the question is asked after the prefix is added.
TEST(HouseAdSheet, TheDeviceIsAskedForEachFinalPackage) {
    const HouseAdSheet sheet = Parse(List, {"com.quorvel.ziridezoz", "com.quorvel.drift"});
    EXPECT_TRUE(sheet.boost[0].installed);
    EXPECT_FALSE(sheet.boost[1].installed);
    EXPECT_FALSE(sheet.normal[0].installed);
    EXPECT_TRUE(sheet.normal[1].installed);
}

TEST(HouseAdSheet, AnEntryWhosePackageIsNoPackageNameIsSkipped) {
    Engine::LogCapture log;
    const HouseAdSheet sheet = Parse("0\thttps://v.example.com\nB\n1\tcom.quorvel.a&id=evil\n2\tgood\n");
    EXPECT_EQ(Packages(sheet.boost), std::vector<std::string>{"com.quorvel.good"});
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "line 3: 'com.quorvel.a&id=evil' is no package name"), 1);
}

// The texts grow step by step: nothing, a header, a header with a title, and then a blank line
// where an entry could stand.
TEST(HouseAdSheet, ShortTextsGiveEmptySections) {
    for (const char* text : {"", "0\thttps://v.example.com", "0\thttps://v.example.com\nB\n", "0\thttps://v.example.com\nB\n\n"}) {
        const HouseAdSheet sheet = Parse(text);
        EXPECT_TRUE(sheet.boost.empty()) << text;
        EXPECT_TRUE(sheet.normal.empty()) << text;
    }
}

TEST_P(HouseAdSheetProblem, OnlyAHouseAdListIsSound) {
    const std::string problem = HouseAdSheet::Problem(GetParam().text);
    // A sound list needs its own comparison, because find("") succeeds in any string and would
    // accept every problem text.
    if (*GetParam().problem == '\0') EXPECT_EQ(problem, "");
    else EXPECT_NE(problem.find(GetParam().problem), std::string::npos) << problem;
}

// One full entry is enough: the sample list passes although its "drift" line has two fields. In
// the last case the header has eight fields and the entry two, which shows that the header does
// not count as an entry.
INSTANTIATE_TEST_SUITE_P(
    Texts, HouseAdSheetProblem,
    ::testing::Values(
        ProblemCase{"TheSampleList", List.c_str(), ""},
        ProblemCase{"UpperCaseHttpsFolder", "0\tHTTPS://v.example.com\nB\n1\ta\t\t\t\tv.mp4\tA\tx\n", ""},
        ProblemCase{"PortalPage", "<!DOCTYPE html>\n<html><body>Please log in to the hotel Wi-Fi</body></html>\n",
                    "header names no http(s) video folder"},
        ProblemCase{"FileFolder", "0\tfile:///home\nB\n1\ta\t\t\t\tv.mp4\tA\tx\n", "header names no http(s) video folder"},
        ProblemCase{"Empty", "", "header names no http(s) video folder"},
        ProblemCase{"NoFullEntry", "0\thttps://v.example.com\nB\n1\ta\tb\n", "eight fields"},
        ProblemCase{"OnlyTheHeaderIsLong", "0\thttps://v.example.com\t2\t3\t4\t5\t6\t7\nB\n1\ta\n", "eight fields"}),
    Testing::CaseName());

TEST(HouseAdSheet, TheSampleDataIsASoundListWithBothSections) {
    const std::filesystem::path folder = std::filesystem::path(SINKHOLE_TEST_DATA_DIR) / "house-ads";
    std::ifstream file(folder / "HouseAdNativeData.txt", std::ios::binary);
    // A file that cannot be opened gives an empty text, which Problem reports, so the test fails
    // instead of passing on nothing. The extra parentheses keep the line from being read as a
    // function declaration.
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(HouseAdSheet::Problem(text), "");
    const HouseAdSheet sheet = Parse(text);
    EXPECT_EQ(Packages(sheet.boost), (std::vector<std::string>{"com.quorvel.tumbletown", "com.quorvel.stackup"}));
    EXPECT_EQ(Packages(sheet.normal), (std::vector<std::string>{"com.quorvel.holeio", "com.quorvel.driftking"}));
}
