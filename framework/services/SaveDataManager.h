#pragma once
// The one facade over the saved player data: every key the framework keeps
// between launches, each bound to one fixed default, read and written through
// Engine::Prefs (the active engine context's store) on every call, nothing
// cached. All accessors are static and work with or without an instance; the
// instance only clears "FirstAccess" at its creation. The game's own key
// "stageNum" (default 1) is read and written by the game itself.
//
// Flags are saved as 1 and 0. SoundState and HouseAdPopupState read true only
// for a saved 1; every other flag reads true for any value but 0.
//
// The defaults of the last-access and house-ad dates are the release moment:
// the context's ReleaseDateSource (the publishing component) when there is
// one, else DeploymentSettings::ReleaseDate(). A saved date whose parts name
// no date (month 13, 31 February, hour 25) reads as those defaults, with a
// warning.
//
// Experience: rank r is complete at T(r) = 25 r (r + 1) / 2 points, worked
// out in 64 bits. Exp stays within 32 bits (TakeExp saturates it at
// INT32_MAX), so the highest rank is MaxMainRank, the first whose T exceeds
// INT32_MAX. A saved rank outside 1..MaxMainRank counts as the nearest rank in
// it, with a warning, and TakeExp stores that rank.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/services/CharacterState.h"
#include "platform/core/Clock.h"
#include "platform/core/SingletonComponent.h"

namespace Quorvel::Standard {

class SaveDataManager final : public Engine::SingletonComponent<SaveDataManager> {
public:
    static constexpr std::string_view TypeName = "SaveDataManager";
    /// Experience points per rank step.
    static constexpr int expInterval = 25;
    /// The highest rank: T(MaxMainRank) is the first total above INT32_MAX.
    static constexpr int MaxMainRank = 13107;

    /// Takes the instance's place (see SingletonComponent); the instance then
    /// stores "FirstAccess" false.
    void Awake() override;

    /// Nothing to set up: every accessor goes to the store.
    static void Init() {}

    // Plain keys ---------------------------------------------------------------

    [[nodiscard]] static bool FirstAccess();
    static void SetFirstAccess(bool value);
    /// The player's display name ("Player" by default). Hides Component::Name()
    /// in this class: reach the component's object name through Object().Name().
    [[nodiscard]] static std::string Name();
    static void SetName(std::string_view value);
    [[nodiscard]] static std::string CountryName();
    static void SetCountryName(std::string_view value);
    /// Used-name records: indices joined by ',' in hand-out order ("3,0,7"); see StringToIntList.
    [[nodiscard]] static std::string UsedNameMake();
    static void SetUsedNameMake(std::string_view value);
    [[nodiscard]] static std::string UsedNameGenerated();
    static void SetUsedNameGenerated(std::string_view value);
    /// Saved under "SelectedCharecter", as every title of the maker spells it.
    [[nodiscard]] static int SelectedCharacter();
    static void SetSelectedCharacter(int value);
    [[nodiscard]] static int BestScore();
    static void SetBestScore(int value);
    [[nodiscard]] static int Exp();
    static void SetExp(int value);
    [[nodiscard]] static int MainRank();
    static void SetMainRank(int value);
    [[nodiscard]] static bool FinishTutorial();
    static void SetFinishTutorial(bool value);
    [[nodiscard]] static int AccessDayNum();
    static void SetAccessDayNum(int value);
    [[nodiscard]] static int AccessDayInRowNum();
    static void SetAccessDayInRowNum(int value);
    [[nodiscard]] static bool PlayedTodayGame();
    static void SetPlayedTodayGame(bool value);
    [[nodiscard]] static bool TodayRateApp();
    static void SetTodayRateApp(bool value);
    /// Sound and vibration on; true only for a saved 1.
    [[nodiscard]] static bool SoundState();
    static void SetSoundState(bool value);
    [[nodiscard]] static bool RateApp();
    static void SetRateApp(bool value);
    [[nodiscard]] static bool Social();
    static void SetSocial(bool value);
    /// The pop-up house ad is on; true only for a saved 1.
    [[nodiscard]] static bool HouseAdPopupState();
    static void SetHouseAdPopupState(bool value);
    [[nodiscard]] static int NativeIndex();
    static void SetNativeIndex(int value);
    [[nodiscard]] static int NativeShowNum();
    static void SetNativeShowNum(int value);
    [[nodiscard]] static bool NativeClicked();
    static void SetNativeClicked(bool value);

    /// Any integer key.
    [[nodiscard]] static int GetProperty(std::string_view key, int defaultValue = 0);
    static void SetProperty(std::string_view key, int value);

    // Per-character keys: the prefix and the decimal id ("CharacterState12", "CharacterState-3").

    [[nodiscard]] static CharacterState GetCharacterState(int id);
    static void SetCharacterState(int id, CharacterState value);
    [[nodiscard]] static int GetShowAdNum(int characterId);
    static void SetShowAdNum(int characterId, int value);

    // Dates (SaveDataDates.cpp) -----------------------------------------------------

    [[nodiscard]] static int LastAccessYear();
    static void SetLastAccessYear(int value);
    [[nodiscard]] static int LastAccessMonth();
    static void SetLastAccessMonth(int value);
    [[nodiscard]] static int LastAccessDay();
    static void SetLastAccessDay(int value);
    [[nodiscard]] static int LastAccessHour();
    static void SetLastAccessHour(int value);
    [[nodiscard]] static int LastAccessMinute();
    static void SetLastAccessMinute(int value);
    /// The five last-access keys, second 0.
    [[nodiscard]] static Engine::DateTime LastAccessDateTime();
    /// Stores Engine::Clock::Now(), to the minute, into the five last-access keys.
    static void UpdateLastAccess();
    /// The start of today (Engine::Clock::Today()) is later than the last access:
    /// false for a last access today or in the future.
    [[nodiscard]] static bool CheckAfterDayAccess();
    /// CheckAfterDayAccess, and less than a whole day lies between the last
    /// access and the start of today: the last access was yesterday, 00:01 or later.
    [[nodiscard]] static bool CheckVeryNextDayAccess();

    [[nodiscard]] static int LastUpdateHouseAdPopupYear();
    [[nodiscard]] static int LastUpdateHouseAdPopupMonth();
    [[nodiscard]] static int LastUpdateHouseAdPopupDay();
    [[nodiscard]] static int LastUpdateHouseAdPopupHour();
    /// The four pop-up keys, minute and second 0.
    [[nodiscard]] static Engine::DateTime LastUpdateHouseAdPopup();
    /// Stores the year, month, day and hour of `dateTime`; its minutes are dropped.
    static void UpdateLastHouseAdPopupDate(const Engine::DateTime& dateTime);
    [[nodiscard]] static int LastUpdateHouseAdNativeYear();
    [[nodiscard]] static int LastUpdateHouseAdNativeMonth();
    [[nodiscard]] static int LastUpdateHouseAdNativeDay();
    [[nodiscard]] static int LastUpdateHouseAdNativeHour();
    [[nodiscard]] static Engine::DateTime LastUpdateHouseAdNative();
    static void UpdateLastHouseAdNativeDate(const Engine::DateTime& dateTime);

    /// The time between the last recorded access and this start, which the
    /// application manager sets at its creation; zero until then. Held by the
    /// active engine context for the run, not saved.
    [[nodiscard]] static Engine::TimeSpan OfflineTime();
    static void SetOfflineTime(Engine::TimeSpan value);

    // Experience and rank (SaveDataExperience.cpp) -------------------------------

    /// Adds `value` to Exp (saturating at the 32-bit bounds), then raises
    /// MainRank while Exp reaches T(MainRank); never lowers a rank in 1..MaxMainRank.
    static void TakeExp(int value);
    /// T(mainRank): the experience that completes that rank. A rank outside
    /// 0..MaxMainRank is logged and counted as the nearest rank in it.
    [[nodiscard]] static std::int64_t GetTotalMainRankExp(int mainRank);
    /// 25 x mainRank: the experience that rank spans.
    [[nodiscard]] static std::int64_t GetMainRankExpInterval(int mainRank);
    /// Exp - T(MainRank - 1): the points gathered inside the current rank.
    [[nodiscard]] static std::int64_t GetCurMainRankExp();
    /// 55 - 5 x ingameRank: the experience for an in-game rank (0 for rank 11).
    [[nodiscard]] static std::int64_t GetIngameRankExp(int ingameRank);

    /// The indices of a used-name record: the empty text gives none; otherwise
    /// each piece between ',' in order. A piece that is no decimal integer (a
    /// damaged record) is skipped with a warning naming it.
    [[nodiscard]] static std::vector<int> StringToIntList(std::string_view str);

private:
    /// The release moment the date defaults come from (see above).
    static Engine::DateTime ReleaseDate();
};

}  // namespace Quorvel::Standard
