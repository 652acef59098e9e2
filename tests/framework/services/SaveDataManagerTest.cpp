/*
 * Pins down what SaveDataManager saves: the key texts, the defaults, and how stored values are
 * read back. The static accessors are compared with the raw store beneath them, in both
 * directions, so a wrong key or a cached value shows up. Tables of function pointers run the same
 * checks over integer, flag and text keys. Further tests cover keys built per character, the life
 * of the single instance and its effect on FirstAccess, the unsaved offline time, and the parsing
 * of used-name records.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "framework/services/SaveDataManager.h"
#include "tests/common/CaseName.h"
#include "tests/framework/services/ServicesFixture.h"

using namespace Engine;
using Quorvel::Standard::CharacterState;
using Quorvel::Standard::SaveDataManager;

namespace {

using S = SaveDataManager;

class SaveData : public Testing::ServicesFixture {
protected:
    // The raw store that the static accessors also reach, which lets a test write behind the
    // facade's back or see exactly what was written.
    KeyValueStore& Saved() { return store.Store(); }
};

struct IntKeyCase {
    const char* name;
    // The literal text in the store, which need not match the accessor: SelectedCharacter is kept
    // under "SelectedCharecter". Changing a key would leave values already saved under it unread.
    const char* key;
    int defaultValue;
    int (*get)();
    void (*set)(int);
};
class SaveDataIntKey : public SaveData, public ::testing::WithParamInterface<IntKeyCase> {};

struct FlagKeyCase {
    const char* name;
    const char* key;
    bool defaultValue;
    bool (*get)();
    void (*set)(bool);
    // With a saved 2, a flag of the first kind reads false and one of the second kind reads true.
    bool onlyOneIsTrue;  // true only for a saved 1, else for anything but 0
};
class SaveDataFlagKey : public SaveData, public ::testing::WithParamInterface<FlagKeyCase> {};

struct TextKeyCase {
    const char* name;
    const char* key;
    const char* defaultValue;
    std::string (*get)();
    // The setter takes a view while the getter returns a string of its own, so the result does not
    // depend on the argument's lifetime.
    void (*set)(std::string_view);
};
class SaveDataTextKey : public SaveData, public ::testing::WithParamInterface<TextKeyCase> {};

struct ListCase {
    const char* name;
    // Indices separated by commas, in the order they were handed out.
    const char* record;
    std::vector<int> expected;
    // One for each damaged piece, not one for each record.
    int warnings;
};
class UsedNameRecord : public SaveData, public ::testing::WithParamInterface<ListCase> {};

}  // namespace

// The default is read first, while the key is still absent. INT_MIN serves as the raw fallback
// because no case expects it, so a value written under another key cannot pass for the right one.
TEST_P(SaveDataIntKey, ReadsItsDefaultAndGoesToTheStoreOnEveryCall) {
    const IntKeyCase& c = GetParam();
    EXPECT_EQ(c.get(), c.defaultValue);
    c.set(7341);
    EXPECT_EQ(Saved().GetInt(c.key, INT_MIN), 7341) << "written at once under its key";
    Saved().SetInt(c.key, -28);
    EXPECT_EQ(c.get(), -28) << "nothing cached";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SaveDataIntKey,
    ::testing::Values(IntKeyCase{"SelectedCharacter", "SelectedCharecter", 0, S::SelectedCharacter, S::SetSelectedCharacter},
                      IntKeyCase{"BestScore", "BestScore", 0, S::BestScore, S::SetBestScore},
                      IntKeyCase{"Exp", "Exp", 0, S::Exp, S::SetExp},
                      IntKeyCase{"MainRank", "MainRank", 1, S::MainRank, S::SetMainRank},
                      IntKeyCase{"AccessDayNum", "AccessDayNum", 0, S::AccessDayNum, S::SetAccessDayNum},
                      IntKeyCase{"AccessDayInRowNum", "AccessDayInRowNum", 1, S::AccessDayInRowNum, S::SetAccessDayInRowNum},
                      IntKeyCase{"LastAccessHour", "LastAccessHour", 0, S::LastAccessHour, S::SetLastAccessHour},
                      IntKeyCase{"LastAccessMinute", "LastAccessMinute", 0, S::LastAccessMinute, S::SetLastAccessMinute},
                      IntKeyCase{"NativeIndex", "NativeIndex", 0, S::NativeIndex, S::SetNativeIndex},
                      IntKeyCase{"NativeShowNum", "NativeShowNum", 0, S::NativeShowNum, S::SetNativeShowNum}),
    Testing::CaseName());

// The opposite of the default is written first, because writing the default could not be told from
// writing nothing. The second write then shows that both 1 and 0 are really stored.
TEST_P(SaveDataFlagKey, IsSavedAsOneOrZeroAndReadsOtherValuesByItsRule) {
    const FlagKeyCase& c = GetParam();
    EXPECT_EQ(c.get(), c.defaultValue);
    c.set(!c.defaultValue);
    EXPECT_EQ(Saved().GetInt(c.key, INT_MIN), c.defaultValue ? 0 : 1);
    EXPECT_EQ(c.get(), !c.defaultValue);
    c.set(c.defaultValue);
    EXPECT_EQ(Saved().GetInt(c.key, INT_MIN), c.defaultValue ? 1 : 0);

    // The setters write just 0 and 1, so other values are planted directly. SoundState and
    // HouseAdPopupState read 2 and -1 as false, the remaining flags as true.
    for (const int stored : {2, -1}) {
        Saved().SetInt(c.key, stored);
        EXPECT_EQ(c.get(), !c.onlyOneIsTrue) << "saved " << stored;
    }
    Saved().SetInt(c.key, 0);
    EXPECT_FALSE(c.get());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SaveDataFlagKey,
    ::testing::Values(FlagKeyCase{"FirstAccess", "FirstAccess", true, S::FirstAccess, S::SetFirstAccess, false},
                      FlagKeyCase{"FinishTutorial", "FinishTutorial", false, S::FinishTutorial, S::SetFinishTutorial, false},
                      FlagKeyCase{"PlayedTodayGame", "PlayedTodayGame", false, S::PlayedTodayGame, S::SetPlayedTodayGame, false},
                      FlagKeyCase{"TodayRateApp", "TodayRateApp", false, S::TodayRateApp, S::SetTodayRateApp, false},
                      FlagKeyCase{"SoundState", "SoundState", true, S::SoundState, S::SetSoundState, true},
                      FlagKeyCase{"RateApp", "RateApp", false, S::RateApp, S::SetRateApp, false},
                      FlagKeyCase{"Social", "Social", false, S::Social, S::SetSocial, false},
                      FlagKeyCase{"HouseAdPopupState", "HouseAdPopupState", true, S::HouseAdPopupState,
                                  S::SetHouseAdPopupState, true},
                      FlagKeyCase{"NativeClicked", "NativeClicked", false, S::NativeClicked, S::SetNativeClicked, false}),
    Testing::CaseName());

// The text holds a non-ASCII letter, spaces and commas, all of which must come back unchanged.
TEST_P(SaveDataTextKey, ReadsItsDefaultAndGoesToTheStoreOnEveryCall) {
    const TextKeyCase& c = GetParam();
    EXPECT_EQ(c.get(), c.defaultValue);
    c.set("Ünal, 4,1");
    EXPECT_EQ(Saved().GetString(c.key, "absent"), "Ünal, 4,1");
    // The difference shows with Name: falling back on an empty text would give "Player" here.
    Saved().SetString(c.key, "");
    EXPECT_EQ(c.get(), "") << "a saved empty text is no absent key";
}

INSTANTIATE_TEST_SUITE_P(Keys, SaveDataTextKey,
                         ::testing::Values(TextKeyCase{"Name", "Name", "Player", S::Name, S::SetName},
                                           TextKeyCase{"CountryName", "CountryName", "", S::CountryName, S::SetCountryName},
                                           TextKeyCase{"UsedNameMake", "UsedNameMake", "", S::UsedNameMake, S::SetUsedNameMake},
                                           TextKeyCase{"UsedNameGenerated", "UsedNameGenerated", "", S::UsedNameGenerated,
                                                       S::SetUsedNameGenerated}),
                         Testing::CaseName());

// The states are stored as numbers, so New must stay 1, Unlock 2 and Played 3 for existing saves
// to keep their meaning; an absent key reads as Lock. Negative ids keep their sign in the key.
TEST_F(SaveData, PerCharacterKeysAreThePrefixAndTheDecimalId) {
    EXPECT_EQ(S::GetCharacterState(5), CharacterState::Lock);
    S::SetCharacterState(12, CharacterState::Unlock);
    EXPECT_EQ(Saved().GetInt("CharacterState12", INT_MIN), 2);
    S::SetCharacterState(-3, CharacterState::Played);
    EXPECT_EQ(Saved().GetInt("CharacterState-3", INT_MIN), 3);
    Saved().SetInt("CharacterState40", 1);
    EXPECT_EQ(S::GetCharacterState(40), CharacterState::New);
    // "CharacterState4" is a prefix of the "CharacterState40" just saved, yet it is a separate,
    // absent key.
    EXPECT_EQ(S::GetCharacterState(4), CharacterState::Lock) << "no other character's key";

    EXPECT_EQ(S::GetShowAdNum(7), 0);
    S::SetShowAdNum(7, 19);
    EXPECT_EQ(Saved().GetInt("ShowAdNum7", INT_MIN), 19);
    Saved().SetInt("ShowAdNum-1", 6);
    EXPECT_EQ(S::GetShowAdNum(-1), 6);
}

// The default of the first read is not stored: the second read, without one, gives 0 and not 1.
TEST_F(SaveData, AnyIntegerKeyThroughGetAndSetProperty) {
    EXPECT_EQ(S::GetProperty("stageNum", 1), 1);
    EXPECT_EQ(S::GetProperty("stageNum"), 0);
    S::SetProperty("stageNum", 4);
    EXPECT_EQ(Saved().GetInt("stageNum", INT_MIN), 4);
    EXPECT_EQ(S::GetProperty("stageNum", 1), 4);
}

// Creating the component makes it the instance and saves FirstAccess as 0, so code that needs to
// know of a first run has to ask before that.
TEST_F(SaveData, FirstAccessReadsTrueUntilTheFacadeIsCreated) {
    EXPECT_TRUE(S::FirstAccess());
    EXPECT_TRUE(S::FirstAccess()) << "reading does not clear it";
    auto* first = scene.CreateObject("SaveData").AddComponent<SaveDataManager>();
    EXPECT_EQ(S::Instance(), first);
    EXPECT_FALSE(S::FirstAccess());
    EXPECT_EQ(Saved().GetInt("FirstAccess", INT_MIN), 0);

    // The later copy gives way by deactivating its own object; the first stays active and in
    // charge.
    auto* second = scene.CreateObject("SaveData").AddComponent<SaveDataManager>();
    EXPECT_EQ(S::Instance(), first);
    EXPECT_FALSE(second->Object().ActiveSelf());
    EXPECT_TRUE(first->Object().ActiveSelf());

    // Destroying the instance clears the pointer and does not promote the deactivated copy.
    scene.DestroyImmediate(first->Object());
    EXPECT_EQ(S::Instance(), nullptr);
    EXPECT_EQ(S::BestScore(), 0) << "the accessors work without an instance";
}

// The flag is raised again between the two creations, since otherwise it would already be false
// and the second copy's restraint would not show.
TEST_F(SaveData, ASecondCopyLeavesAFirstAccessSetAgainAlone) {
    scene.CreateObject("SaveData").AddComponent<SaveDataManager>();
    S::SetFirstAccess(true);
    scene.CreateObject("SaveData").AddComponent<SaveDataManager>();
    EXPECT_TRUE(S::FirstAccess()) << "only the instance clears it";
}

// 5'400'000 ms is 90 minutes. The value is held by the active context alone and lasts no longer
// than that.
TEST_F(SaveData, OfflineTimeIsZeroUntilSetAndBelongsToTheContext) {
    EXPECT_EQ(S::OfflineTime(), TimeSpan{});
    S::SetOfflineTime(TimeSpan{5'400'000});
    EXPECT_EQ(S::OfflineTime().milliseconds, 5'400'000);
    {
        // While this second context is active the accessor sees its fresh, zero value. At the end
        // of the block otherActive goes before other, and the fixture's context answers again.
        EngineContext other;
        ActiveContext otherActive(other);
        EXPECT_EQ(S::OfflineTime(), TimeSpan{});
    }
    EXPECT_EQ(S::OfflineTime().milliseconds, 5'400'000);
    EXPECT_EQ(Saved().HasKey("OfflineTime"), false) << "not saved";
}

// The record is split at commas and a piece counts only if the whole of it is a decimal int. "4a"
// is therefore dropped and not read as 4, and "3, 7" loses its second piece to the space.
TEST_P(UsedNameRecord, GivesTheIndicesInOrderAndSkipsDamagedPieces) {
    const ListCase& c = GetParam();
    EXPECT_EQ(S::StringToIntList(c.record), c.expected);
    EXPECT_EQ(log.Count(LogLevel::Warning, "used-name record"), c.warnings);
}

// A separator always has a piece on both sides, so "3,0,7," ends in an empty, damaged piece and
// "," consists of two. The empty record has no pieces and gives no warning. 9999999999 is beyond
// INT_MAX and is dropped, not clamped.
INSTANTIATE_TEST_SUITE_P(
    Records, UsedNameRecord,
    ::testing::Values(ListCase{"Empty", "", {}, 0}, ListCase{"One", "12", {12}, 0},
                      ListCase{"InHandOutOrder", "3,0,7", {3, 0, 7}, 0},
                      ListCase{"LetterPiece", "3,x,7", {3, 7}, 1}, ListCase{"EmptyPiece", "3,,7", {3, 7}, 1},
                      ListCase{"TrailingSeparator", "3,0,7,", {3, 0, 7}, 1},
                      ListCase{"LeadingSeparator", ",5", {5}, 1}, ListCase{"SpaceBeforeADigit", "3, 7", {3}, 1},
                      ListCase{"DigitsThenText", "4a,2", {2}, 1}, ListCase{"BeyondInt", "9999999999,1", {1}, 1},
                      ListCase{"EveryPieceDamaged", "a,b", {}, 2}, ListCase{"LoneSeparator", ",", {}, 2}),
    Testing::CaseName());
