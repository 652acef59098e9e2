/*
 * Turns typed getters and setters into reads and writes of single Prefs keys, where each getter
 * supplies the value that stands for a key not yet stored. Small helpers hold the shared
 * conventions: flags as 1 and 0, and per-character keys built from a prefix and an id. The setters
 * store what they are given without checking it, so limits such as the rank range are applied by
 * the code that reads the value. The offline time is the exception to the saved keys: it lives in
 * a state object of the active engine context and ends with it.
 */
#include "framework/services/SaveDataManager.h"

#include <charconv>

#include "platform/core/Log.h"
#include "platform/core/ServiceSlot.h"
#include "platform/storage/Prefs.h"

namespace Quorvel::Standard {

using namespace Engine;

namespace {

bool ReadFlag(std::string_view key, bool fallback) { return Prefs::GetInt(key, fallback ? 1 : 0) != 0; }
// Differs from ReadFlag just for numbers WriteFlag does not write: a saved 2 is true there and
// false here.
bool ReadExactFlag(std::string_view key, bool fallback) { return Prefs::GetInt(key, fallback ? 1 : 0) == 1; }
void WriteFlag(std::string_view key, bool value) { Prefs::SetInt(key, value ? 1 : 0); }

// The id follows the prefix without a separator. The prefixes in use end in a letter, so different
// ids give different keys; a prefix ending in a digit could collide, as "A1" with id 2 and "A"
// with id 12 both give "A12".
std::string CharacterKey(std::string_view prefix, int id) { return std::string(prefix) + std::to_string(id); }

/// What the saved data keeps for the run rather than across launches.
struct SaveDataRunState {
    // Zero until SetOfflineTime stores a value, which is also what OfflineTime returns while this
    // state does not exist.
    TimeSpan offlineTime;
};

}  // namespace

void SaveDataManager::Awake() {
    SingletonComponent::Awake();
    // The base class runs first because it settles which instance holds the slot; an instance that
    // does not hold it leaves the store alone. From here on FirstAccess() is false, so code that
    // must recognise the first launch has to read it before this point. The flag is written only
    // while it is still true.
    if (ServiceSlot<SaveDataManager>::Get(Context()) == this && FirstAccess()) SetFirstAccess(false);
}

// The default is true, so a store without the key counts as a first access.
bool SaveDataManager::FirstAccess() { return ReadFlag("FirstAccess", true); }
void SaveDataManager::SetFirstAccess(bool value) { WriteFlag("FirstAccess", value); }
std::string SaveDataManager::Name() { return Prefs::GetString("Name", "Player"); }
void SaveDataManager::SetName(std::string_view value) { Prefs::SetString("Name", value); }
std::string SaveDataManager::CountryName() { return Prefs::GetString("CountryName", ""); }
void SaveDataManager::SetCountryName(std::string_view value) { Prefs::SetString("CountryName", value); }
std::string SaveDataManager::UsedNameMake() { return Prefs::GetString("UsedNameMake", ""); }
void SaveDataManager::SetUsedNameMake(std::string_view value) { Prefs::SetString("UsedNameMake", value); }
std::string SaveDataManager::UsedNameGenerated() { return Prefs::GetString("UsedNameGenerated", ""); }
void SaveDataManager::SetUsedNameGenerated(std::string_view value) { Prefs::SetString("UsedNameGenerated", value); }
// The key's spelling is part of the saved data: with another spelling, existing saves would read
// as character 0.
int SaveDataManager::SelectedCharacter() { return Prefs::GetInt("SelectedCharecter", 0); }
void SaveDataManager::SetSelectedCharacter(int value) { Prefs::SetInt("SelectedCharecter", value); }
int SaveDataManager::BestScore() { return Prefs::GetInt("BestScore", 0); }
void SaveDataManager::SetBestScore(int value) { Prefs::SetInt("BestScore", value); }
int SaveDataManager::Exp() { return Prefs::GetInt("Exp", 0); }
// Stores the number alone and does not touch MainRank. TakeExp is the call that raises the rank
// along with the experience.
void SaveDataManager::SetExp(int value) { Prefs::SetInt("Exp", value); }
int SaveDataManager::MainRank() { return Prefs::GetInt("MainRank", 1); }
// Takes any number; the rank calculations clamp it to 1..MaxMainRank when they read it.
void SaveDataManager::SetMainRank(int value) { Prefs::SetInt("MainRank", value); }
bool SaveDataManager::FinishTutorial() { return ReadFlag("FinishTutorial", false); }
void SaveDataManager::SetFinishTutorial(bool value) { WriteFlag("FinishTutorial", value); }
int SaveDataManager::AccessDayNum() { return Prefs::GetInt("AccessDayNum", 0); }
void SaveDataManager::SetAccessDayNum(int value) { Prefs::SetInt("AccessDayNum", value); }
// An unset key reads as 1 here, but as 0 in AccessDayNum.
int SaveDataManager::AccessDayInRowNum() { return Prefs::GetInt("AccessDayInRowNum", 1); }
void SaveDataManager::SetAccessDayInRowNum(int value) { Prefs::SetInt("AccessDayInRowNum", value); }
bool SaveDataManager::PlayedTodayGame() { return ReadFlag("PlayedTodayGame", false); }
void SaveDataManager::SetPlayedTodayGame(bool value) { WriteFlag("PlayedTodayGame", value); }
bool SaveDataManager::TodayRateApp() { return ReadFlag("TodayRateApp", false); }
void SaveDataManager::SetTodayRateApp(bool value) { WriteFlag("TodayRateApp", value); }
bool SaveDataManager::SoundState() { return ReadExactFlag("SoundState", true); }
void SaveDataManager::SetSoundState(bool value) { WriteFlag("SoundState", value); }
bool SaveDataManager::RateApp() { return ReadFlag("RateApp", false); }
void SaveDataManager::SetRateApp(bool value) { WriteFlag("RateApp", value); }
bool SaveDataManager::Social() { return ReadFlag("Social", false); }
void SaveDataManager::SetSocial(bool value) { WriteFlag("Social", value); }
bool SaveDataManager::HouseAdPopupState() { return ReadExactFlag("HouseAdPopupState", true); }
void SaveDataManager::SetHouseAdPopupState(bool value) { WriteFlag("HouseAdPopupState", value); }
int SaveDataManager::NativeIndex() { return Prefs::GetInt("NativeIndex", 0); }
void SaveDataManager::SetNativeIndex(int value) { Prefs::SetInt("NativeIndex", value); }
int SaveDataManager::NativeShowNum() { return Prefs::GetInt("NativeShowNum", 0); }
void SaveDataManager::SetNativeShowNum(int value) { Prefs::SetInt("NativeShowNum", value); }
bool SaveDataManager::NativeClicked() { return ReadFlag("NativeClicked", false); }
void SaveDataManager::SetNativeClicked(bool value) { WriteFlag("NativeClicked", value); }

// The key is used as given and shares one set of names with the accessors above:
// GetProperty("BestScore") reads the same value as BestScore().
int SaveDataManager::GetProperty(std::string_view key, int defaultValue) { return Prefs::GetInt(key, defaultValue); }
void SaveDataManager::SetProperty(std::string_view key, int value) { Prefs::SetInt(key, value); }

CharacterState SaveDataManager::GetCharacterState(int id) {
    // The state is saved as its number, so renumbering the enumerators would change what existing
    // saves mean. An id without a saved state reads as the state numbered 0.
    return static_cast<CharacterState>(Prefs::GetInt(CharacterKey("CharacterState", id), 0));
}
void SaveDataManager::SetCharacterState(int id, CharacterState value) {
    Prefs::SetInt(CharacterKey("CharacterState", id), static_cast<int>(value));
}
int SaveDataManager::GetShowAdNum(int characterId) { return Prefs::GetInt(CharacterKey("ShowAdNum", characterId), 0); }
void SaveDataManager::SetShowAdNum(int characterId, int value) {
    Prefs::SetInt(CharacterKey("ShowAdNum", characterId), value);
}

TimeSpan SaveDataManager::OfflineTime() {
    const EngineContext* context = EngineContext::Active();
    if (!context) {
        Log::Error("SaveDataManager::OfflineTime reads zero: no engine context is active");
        return {};
    }
    // Reading only looks the state up and does not create it; a missing state means that no
    // offline time was set in this context.
    const SaveDataRunState* state = context->Find<SaveDataRunState>();
    return state ? state->offlineTime : TimeSpan{};
}

void SaveDataManager::SetOfflineTime(TimeSpan value) {
    EngineContext* context = EngineContext::Active();
    if (!context) {
        Log::Error("SaveDataManager::SetOfflineTime(", value.milliseconds, " ms) is lost: no engine context is active");
        return;
    }
    // Creates the state on the first call; later calls overwrite the same value.
    context->Ensure<SaveDataRunState>().offlineTime = value;
}

std::vector<int> SaveDataManager::StringToIntList(std::string_view str) {
    std::vector<int> list;
    // Without this return the loop would see one empty piece and log a warning for a record that
    // is merely unused.
    if (str.empty()) return list;
    std::size_t start = 0;
    for (int piece = 1;; ++piece) {
        const std::size_t comma = str.find(',', start);
        // For "3,0,7" the pieces start at 0, 2 and 4; the last finds no further comma and runs to
        // the end of the text. `piece` counts from 1 and serves only the warning.
        const std::string_view text = str.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole piece must be consumed: "12a" parses as 12 but stops before the "a", so it is
        // refused. Leading spaces, a plus sign and numbers beyond 32 bits are refused too, while
        // "-3" is accepted. A skipped piece leaves no gap, so later indices move up in the list.
        if (!text.empty() && error == std::errc() && end == text.data() + text.size()) {
            list.push_back(value);
        } else {
            Log::Warning("used-name record \"", str, "\": piece ", piece, " (\"", text,
                         "\") is no 32-bit decimal integer and is skipped");
        }
        // Tested after the piece is handled, so the text behind the last comma still counts. "3,"
        // gives 3 and then an empty piece with a warning; `start` then equals the length, which
        // find and substr both accept.
        if (comma == std::string_view::npos) return list;
        start = comma + 1;
    }
}

}  // namespace Quorvel::Standard
