/*
 * Checks how random player names and countries are drawn, how their lists are read from text
 * resources, and how a country name leads to a flag sprite. The draw tests set the lists through
 * static setters and queue the random numbers, so a result can be traced number by number. The
 * loading tests write the resources first and then place a manager, because it reads its lists on
 * creation. A name draw takes one number for the list, one for the position among the names not
 * yet used and one for the suffix. The used positions are kept in the store as comma-separated
 * indices.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/services/SaveDataManager.h"
#include "platform/content/TemplateLoader.h"
#include "platform/graphics/paint/AtlasBuilder.h"
#include "tests/common/CaseName.h"
#include "tests/framework/services/IoGameFixture.h"

using namespace Engine;
using Quorvel::Standard::IoGameManager;
using Quorvel::Standard::SaveDataManager;

namespace {

using IoGameManagerTest = Testing::IoGameFixture;

// The draws that make GetRandomName take the hand-made list (a = 55) at its
// free position p, and then add nothing (b = 99).
void HandMadePlain(Testing::ScriptedRandom& random, int p) { random.Queue({55, p, 99}); }

// Each of the five characters takes two draws, first 1 for a letter or 0 for a digit, then the
// character code: 1 and 122 give "z", 0 and 56 give "8", 1 and 97 give "a", 0 and 48 give "0", 0
// and 52 give "4".
TEST_F(IoGameManagerTest, AGeneratedNameIsPlayerAndFiveLettersOrDigitsUpToEight) {
    random.Queue({1, 122, 0, 56, 1, 97, 0, 48, 0, 52});
    EXPECT_EQ(IoGameManager::GenerateRandomName(), "Playerz8a04");
    // The queued numbers are used up by now, so only the shape of these names can be checked.
    for (int i = 0; i < 200; ++i) {
        const std::string name = IoGameManager::GenerateRandomName();
        // Stops the test on a wrong length, because substr(6) throws on a string of fewer than six
        // characters.
        ASSERT_EQ(name.size(), 11u) << name;
        EXPECT_EQ(name.substr(0, 6), "Player");
        // The digits end at '8'; a '9' counts as a failure.
        for (const char c : name.substr(6)) EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '8')) << name;
    }
}

struct SuffixCase {
    std::string name;
    // The only name in the hand-made list, so position 0 is the one possible choice.
    std::string listName;
    std::vector<int> suffixDraws;  // b and its digits
    std::string expected;
};

class IoGameManagerSuffix : public Testing::IoGameFixture, public ::testing::WithParamInterface<SuffixCase> {};

TEST_P(IoGameManagerSuffix, ANameWithItsSuffixIsCutToElevenCodePoints) {
    const SuffixCase& c = GetParam();
    IoGameManager::SetEnglishNamesMake({c.listName});
    random.Queue({55, 0});
    for (const int draw : c.suffixDraws) random.Queue({draw});
    EXPECT_EQ(IoGameManager::GetRandomName(), c.expected);
    // Digits that the cut removes are still drawn, such as the 7 of "Sebastian_37", and a name
    // without a suffix must not draw any.
    EXPECT_EQ(random.Left(), 0u);
}

// A suffix draw of 5 adds an underscore and two digits, 10 and 20 add four digits, 40 and 99 add
// nothing. "Sebastian_37" has 12 code points and loses its last one, while "Ivy1234" has 7 and
// stays whole.
INSTANTIATE_TEST_SUITE_P(
    Names, IoGameManagerSuffix,
    ::testing::Values(SuffixCase{"NineLettersAndAnUnderscoreKeepTheFirstDigit", "Sebastian", {5, 3, 7}, "Sebastian_3"},
                      SuffixCase{"FourDigitsOnAShortName", "Ivy", {10, 1, 2, 3, 4}, "Ivy1234"},
                      SuffixCase{"NoSuffixFromForty", "Oliver", {40}, "Oliver"},
                      SuffixCase{"ALongNameAloneIsCut", "Christopherson", {99}, "Christopher"},
                      // 10 code points in 12 bytes, then 4 digits: a cut at 11 bytes would split the "ë".
                      SuffixCase{"AccentedLettersCountOnceAndAreNeverSplit", "\u00c9lodie-Zo\u00eb", {20, 1, 2, 3, 4},
                                 "\u00c9lodie-Zo\u00eb1"}),
    Testing::CaseName{});

// A drawn position counts among the names still free, not in the whole list. Position 0 three
// times therefore gives indices 0, 1 and 2 in turn.
TEST_F(IoGameManagerTest, AListHandsOutEachNameOnceThenStartsAgainWithAClearedRecord) {
    IoGameManager::SetEnglishNamesMake({"Ann", "Ben", "Cid"});
    std::set<std::string> handedOut;
    for (int i = 0; i < 3; ++i) {
        HandMadePlain(random, 0);
        handedOut.insert(IoGameManager::GetRandomName());
    }
    EXPECT_EQ(handedOut, (std::set<std::string>{"Ann", "Ben", "Cid"}));
    EXPECT_EQ(IoGameManager::UsedNameMake(), "0,1,2");

    // Position 2 exists only if all three names are free again; the new record then holds just
    // this draw.
    HandMadePlain(random, 2);
    EXPECT_EQ(IoGameManager::GetRandomName(), "Cid") << "the fourth draw is from all three again";
    EXPECT_EQ(IoGameManager::UsedNameMake(), "2");
    EXPECT_EQ(IoGameManager::UnusedNameMake(), (std::vector<int>{0, 1}));
}

// A first draw of 75 takes the generated list, where 55 takes the hand-made one. Position 1 is
// "Quinzel", and index 1 must not turn up in the hand-made record, or an unused name there would
// be blocked.
TEST_F(IoGameManagerTest, TheGeneratedListKeepsItsOwnRecord) {
    IoGameManager::SetEnglishNamesGenerated({"Zorblax", "Quinzel"});
    random.Queue({75, 1, 99});
    EXPECT_EQ(IoGameManager::GetRandomName(), "Quinzel");
    EXPECT_EQ(IoGameManager::UsedNameGenerated(), "1");
    EXPECT_EQ(IoGameManager::UsedNameMake(), "");
}

TEST_F(IoGameManagerTest, TheRecordSurvivesARestartAndADamagedPieceIsSkipped) {
    IoGameManager::SetEnglishNamesMake({"Ann", "Ben", "Cid", "Dee"});
    HandMadePlain(random, 1);
    EXPECT_EQ(IoGameManager::GetRandomName(), "Ben");
    // A damaged piece in the saved record is read past, not taken for the whole record.
    IoGameManager::SetUsedNameMake(IoGameManager::UsedNameMake() + ",x,,3");

    // The next run: a context of its own on the same store.
    EngineContext nextRun;
    // Sharing the store carries the record over to the next run, and sharing the random source
    // lets the same queue script it.
    ProvidedService<KeyValueStore> sameStore{nextRun, store.Store()};
    ProvidedService<RandomSource> sameRandom{nextRun, random};
    // Declared last, so it ends before the services and the context it makes active. The static
    // calls below work on the new run, and the name list is set again for it.
    ActiveContext active(nextRun);
    IoGameManager::SetEnglishNamesMake({"Ann", "Ben", "Cid", "Dee"});
    // The record reads "1,x,,3": 1 and 3 count as used, while "x" and the empty piece are skipped
    // with a warning each. That leaves 0 and 2, so position 1 below is index 2, "Cid".
    EXPECT_EQ(IoGameManager::UnusedNameMake(), (std::vector<int>{0, 2}));
    EXPECT_EQ(log.Count(LogLevel::Warning, "is skipped"), 2);
    HandMadePlain(random, 1);
    EXPECT_EQ(IoGameManager::GetRandomName(), "Cid");
}

TEST_F(IoGameManagerTest, AnEmptyListGivesAGeneratedNameAndKeepsTheRecord) {
    IoGameManager::SetUsedNameMake("0,1");
    IoGameManager::SetEnglishNamesMake({});
    // Only the choice of list is scripted. The empty list has no position to draw, so the name
    // comes from GenerateRandomName's pattern instead.
    random.Queue({55});
    const std::string name = IoGameManager::GetRandomName();
    EXPECT_EQ(name.substr(0, 6), "Player");
    EXPECT_EQ(name.size(), 11u);
    EXPECT_EQ(IoGameManager::UsedNameMake(), "0,1") << "a run without the list's names keeps the record for one with them";
}

struct CountryCase {
    std::string name;
    std::vector<std::string> all;
    std::vector<std::string> high;
    // "Iceland" is in neither list, so a result of "Iceland" can only come from the saved country.
    std::string saved;
    std::vector<int> draws;
    std::string expected;
};

class IoGameManagerCountry : public Testing::IoGameFixture, public ::testing::WithParamInterface<CountryCase> {};

// The first draw picks the source: below 30 the saved country, from 30 a frequent one, from 90 a
// rare one, meaning a country in the full list but not in the frequent one. The second draw is the
// position in that source.
TEST_P(IoGameManagerCountry, TheDrawFindsACountryOrFallsBack) {
    const CountryCase& c = GetParam();
    IoGameManager::SetCountryNames(c.all);
    IoGameManager::SetCountryNamesHigh(c.high);
    SaveDataManager::SetCountryName(c.saved);
    for (const int draw : c.draws) random.Queue({draw});
    EXPECT_EQ(IoGameManager::GetRandomCountryName(), c.expected);
    // The saved country and the case without any country use one draw; a position is drawn only
    // where there is a list to choose from.
    EXPECT_EQ(random.Left(), 0u);
}

const std::vector<std::string> All{"Chad", "France", "Japan", "Peru"};
const std::vector<std::string> High{"France", "Japan"};

// With no rare country left, {95, 1} falls back to the frequent list and takes its index 1,
// "Japan". With no frequent list, {50, 3} takes index 3 of the full list, "Peru". A missing saved
// country has no such fallback and gives an empty string.
INSTANTIATE_TEST_SUITE_P(
    Draws, IoGameManagerCountry,
    ::testing::Values(CountryCase{"TheOwnCountryBelowThirty", All, High, "Iceland", {29}, "Iceland"},
                      CountryCase{"NoOwnCountryBelowThirtyGivesEmpty", All, High, "", {29}, ""},
                      CountryCase{"AFrequentOneFromThirty", All, High, "Iceland", {30, 0}, "France"},
                      // The rare countries are Chad and Peru.
                      CountryCase{"ARareOneFromNinety", All, High, "Iceland", {90, 1}, "Peru"},
                      CountryCase{"EveryCountryFrequentGivesAFrequentOne", High, High, "", {95, 1}, "Japan"},
                      CountryCase{"NoFrequentListGivesAnyCountry", All, {}, "", {50, 3}, "Peru"},
                      CountryCase{"NoCountryAtAllGivesEmpty", {}, {}, "", {95}, ""},
                      // A list that ends with a line break holds an empty country, drawn like any other.
                      CountryCase{"AnEmptyCountryIsDrawnLikeAnyOther", {"Chad", ""}, {""}, "Iceland", {50, 0}, ""}),
    Testing::CaseName{});

// The two parsers treat empty lines differently. Countries keep each line, also the empty one
// after a closing line break, and lose only the "\r". Names keep the first tab-separated column
// and stop at the first row where it is empty, so "Cid" is not read.
TEST_F(IoGameManagerTest, TheParsersReadLinesColumnsAndKeepEmptyCountries) {
    IoGameManager& manager = PlaceManager();
    EXPECT_EQ(manager.LoadCountryNames("Chad\r\nFrance\n\nJapan\r\n"),
              (std::vector<std::string>{"Chad", "France", "", "Japan", ""}));
    EXPECT_EQ(manager.LoadCountryNames(""), (std::vector<std::string>{""}));
    EXPECT_EQ(manager.LoadEnglishNamesInRow("Ann\tx\ty\r\nBen\n\tno name\nCid\n"), (std::vector<std::string>{"Ann", "Ben"}));
    EXPECT_TRUE(manager.LoadEnglishNamesInRow("").empty());
}

// The resources have to be written before the manager is placed. "lost" follows an empty row and
// is therefore not loaded.
TEST_F(IoGameManagerTest, CreationLoadsTheListsFromTheTextResources) {
    WriteResource("country_names", "Chad\nFrance\n");
    WriteResource("country_names_high", "France\n");
    WriteResource("english_names_make", "Ann\t1\nBen\t2\n");
    WriteResource("english_names_generated", "Zorblax\n\nlost\n");
    PlaceManager();
    // The closing line breaks give an empty country in each list.
    EXPECT_EQ(IoGameManager::CountryNames(), (std::vector<std::string>{"Chad", "France", ""}));
    EXPECT_EQ(IoGameManager::CountryNamesHigh(), (std::vector<std::string>{"France", ""}));
    EXPECT_EQ(IoGameManager::EnglishNamesMake(), (std::vector<std::string>{"Ann", "Ben"}));
    EXPECT_EQ(IoGameManager::EnglishNamesGenerated(), (std::vector<std::string>{"Zorblax"}));
    // "France" and the empty country are both in the frequent list, so "Chad" is the only rare one
    // and position 0 finds it.
    random.Queue({95, 0});
    EXPECT_EQ(IoGameManager::GetRandomCountryName(), "Chad");
}

TEST_F(IoGameManagerTest, AMissingResourceIsLoggedAndLeavesItsListEmpty) {
    WriteResource("country_names", "Chad");
    PlaceManager();
    EXPECT_EQ(IoGameManager::CountryNames(), (std::vector<std::string>{"Chad"}));
    EXPECT_TRUE(IoGameManager::EnglishNamesMake().empty());
    // One error for each of the three resources that were not written.
    EXPECT_EQ(log.Count(LogLevel::Error, "cannot be read"), 3);
}

// The lists as the content check reads them: each case changes one text resource
// of a sound set ("" for `text` removes it) and finds the problem named.
struct ListCase {
    std::string name;
    std::string resource;
    std::string text;
    std::string expected;
};
class IoGameManagerLists : public Testing::IoGameFixture, public ::testing::WithParamInterface<ListCase> {};

// The unchanged set must give no problem first, so that the single problem found later comes from
// the one changed resource. The manager is not placed again: ListProblems reads the resources anew
// on each call.
TEST_P(IoGameManagerLists, AListThatCannotBeDrawnFromIsNamed) {
    WriteResource("country_names", "Chad\nFrance\nJapan");
    WriteResource("country_names_high", "France\nJapan");
    WriteResource("english_names_make", "Ann\t1\nBen\t2");
    WriteResource("english_names_generated", "Zorblax");
    const IoGameManager& manager = PlaceManager();
    ASSERT_TRUE(manager.ListProblems().empty()) << manager.ListProblems().front();
    const std::filesystem::path file = texts.Root() / TextResources::Folder / (GetParam().resource + ".txt");
    if (GetParam().text.empty()) {
        std::filesystem::remove(file);
    } else {
        WriteResource(GetParam().resource, GetParam().text);
    }
    const std::vector<std::string> problems = manager.ListProblems();
    ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
    EXPECT_NE(problems.front().find(GetParam().expected), std::string::npos) << problems.front();
}

// The bytes C0 AF and FF can't occur in valid UTF-8. An empty text would remove the file, so the
// cases for a list without names use line breaks instead. "France\nJapan" equals the frequent
// list, which leaves no rare country to draw.
INSTANTIATE_TEST_SUITE_P(
    Resources, IoGameManagerLists,
    ::testing::Values(ListCase{"CountriesNotUtf8", "country_names", "Chad\n\xC0\xAF",
                               "country_names.txt: not UTF-8 text (IoGameManager.CountryNamesFile)"},
                      ListCase{"FrequentCountriesMissing", "country_names_high", "",
                               "Data: no text resource 'country_names_high' (a file such as country_names_high.txt) "
                               "(IoGameManager.CountryNamesHighFile)"},
                      ListCase{"CountriesOnlyEmptyLines", "country_names", "\n\n",
                               "country_names.txt: the list holds no name (IoGameManager.CountryNamesFile)"},
                      ListCase{"EveryCountryFrequent", "country_names", "France\nJapan",
                               "country_names.txt: every country is also in "},
                      ListCase{"HandMadeNamesEmpty", "english_names_make", "\n",
                               "english_names_make.txt: the list holds no name (IoGameManager.EnglishNamesMakeFile)"},
                      ListCase{"GeneratedNamesNotUtf8", "english_names_generated", "Zor\xFF",
                               "english_names_generated.txt: not UTF-8 text (IoGameManager.EnglishNamesGeneratedFile)"}),
    Testing::CaseName{});

// One bad line refuses the whole text: "Chad" is well formed but isn't kept either.
TEST_F(IoGameManagerTest, AListThatIsNotUtf8IsLoggedAndStaysEmpty) {
    WriteResource("country_names", "Chad\n\xC0\xAF");
    PlaceManager();
    EXPECT_TRUE(IoGameManager::CountryNames().empty());
    EXPECT_EQ(log.Count(LogLevel::Error, "country_names.txt: not UTF-8 text"), 1);
}

// The path is refused while the template loads, before any manager exists, and the error names the
// field.
TEST_F(IoGameManagerTest, AResourceNameThatLeavesTheFolderIsRefusedByTheContent) {
    Result<TemplateRef> loaded = LoadTemplate(
        Json::parse(R"({"name": "Ids", "components": [{"type": "IoGameManager", "CountryNamesFile": "../secrets"}]})"), "Ids",
        "ids.json");
    ASSERT_FALSE(loaded);
    EXPECT_NE(loaded.ErrorText().find("CountryNamesFile"), std::string::npos) << loaded.ErrorText();
}

// Pointers are compared, so the spellings must lead to the very same sprite and not just to one of
// equal name.
TEST_F(IoGameManagerTest, AccentedAndPlainNamesFindTheSameFlag) {
    PlaceManager();
    const auto reunion = IoGameManager::GetCountryFlag("Reunion");
    const auto ivoire = IoGameManager::GetCountryFlag("Cote d\u2019Ivoire");
    ASSERT_NE(reunion, nullptr);
    ASSERT_NE(ivoire, nullptr);
    EXPECT_EQ(IoGameManager::GetCountryFlag("R\u00e9union"), reunion);
    EXPECT_EQ(IoGameManager::GetCountryFlag("Re\u0301union"), reunion) << "a decomposed accent too";
    EXPECT_EQ(IoGameManager::GetCountryFlag("C\u00f4te d\u2019Ivoire"), ivoire);
    EXPECT_EQ(IoGameManager::GetCountryFlag("France")->Name(), "France");
    EXPECT_EQ(IoGameManager::GetCountryFlag(""), nullptr);
    EXPECT_EQ(IoGameManager::GetCountryFlag("Atlantis"), nullptr);
}

// Once each "(Clone)" is removed, the three sprites are named Peru, Chad and Peru. The last Peru,
// at index 2, replaces the first, which leaves two flags.
TEST_F(IoGameManagerTest, FlagsAreNamedWithoutCloneAndALaterSpriteOfTheSameNameWins) {
    AtlasBuilder builder;
    const auto blank = [](Painter&) {};
    builder.Add("Peru(Clone)", 4, 4, blank);
    builder.Add("Chad(Clone)(Clone)", 4, 4, blank);
    builder.Add("Peru", 4, 4, blank);
    const std::shared_ptr<SpriteAtlas> atlas = builder.Build("Cloned");
    SpriteAtlas::Register(context, atlas);
    Result<TemplateRef> loaded = LoadTemplate(
        Json::parse(R"({"name": "Ids", "components": [{"type": "IoGameManager", "flagAtlas": "Cloned"}]})"), "Ids", "ids.json");
    ASSERT_TRUE(loaded) << loaded.ErrorText();
    scene.Instantiate(*loaded.Value()->Root());
    EXPECT_EQ(IoGameManager::GetCountryFlag("Peru"), atlas->Sprites()[2]);
    EXPECT_EQ(IoGameManager::GetCountryFlag("Chad"), atlas->Sprites()[1]);
    EXPECT_EQ(IoGameManager::Instance()->FlagList().size(), 2u);
}

TEST_F(IoGameManagerTest, WithoutAManagerNoCountryHasAFlagAndThatIsSaidOnce) {
    EXPECT_EQ(IoGameManager::GetCountryFlag("France"), nullptr);
    EXPECT_EQ(IoGameManager::GetCountryFlag("Japan"), nullptr);
    // Two lookups, one warning.
    EXPECT_EQ(log.Count(LogLevel::Warning, "no IoGameManager"), 1);
}

TEST_F(IoGameManagerTest, EveryShippedCountryHasAFlag) {
    // Takes the place of the fixture's own texts for this test. It must come before PlaceManager,
    // which loads the lists.
    ProvidedService<ContentLibrary> shipped{context, library};
    PlaceManager();
    // Empty lists would let the loops below pass without checking anything.
    ASSERT_FALSE(IoGameManager::CountryNames().empty());
    ASSERT_FALSE(IoGameManager::EnglishNamesMake().empty());
    ASSERT_FALSE(IoGameManager::EnglishNamesGenerated().empty());
    // An empty name has no flag, so a closing line break in the country list would fail here too.
    for (const std::string& country : IoGameManager::CountryNames()) {
        EXPECT_NE(IoGameManager::GetCountryFlag(country), nullptr) << country;
    }
    for (const std::string& country : IoGameManager::CountryNamesHigh()) {
        EXPECT_NE(IoGameManager::GetCountryFlag(country), nullptr) << country;
    }
}

}  // namespace
