// The saved dates of SaveDataManager: the last access with its day tests, and
// the moments of the last house-ad data.

#include <optional>

#include "framework/services/DeploymentSettings.h"
#include "framework/services/ReleaseDateSource.h"
#include "framework/services/SaveDataManager.h"
#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"

namespace Quorvel::Standard {

using namespace Engine;

namespace {

/// The date-time of saved parts; `fallback` (with a warning naming `what`)
/// when they name no date.
DateTime SavedDate(std::string_view what, int year, int month, int day, int hour, int minute, const DateTime& fallback) {
    // The parts are taken or dropped as a whole. A saved 31 February never becomes 28 February or
    // 3 March; the result is then the full `fallback`, and no saved part is mixed into it.
    if (const std::optional<DateTime> saved = DateTime::FromValidParts(year, month, day, hour, minute)) return *saved;
    Log::Warning("the saved ", what, " ", year, "-", month, "-", day, " ", hour, ":", minute, " is no date; it reads as ",
                 fallback.ToString());
    return fallback;
}

/// The saved moment of the four keys `prefix` + Year, Month, Day and Hour; minute 0.
DateTime SavedHourly(std::string_view prefix, std::string_view what, const DateTime& release) {
    const std::string key(prefix);
    // Each missing key falls back by itself to the same part of `release`, so a store without any
    // of the four gives the release hour at minute 0. A partly filled store can mix both sources:
    // with a release on the 31st and only Month saved, as 2, the parts name 31 February and
    // SavedDate returns `release`.
    return SavedDate(what, Prefs::GetInt(key + "Year", release.year), Prefs::GetInt(key + "Month", release.month),
                     Prefs::GetInt(key + "Day", release.day), Prefs::GetInt(key + "Hour", release.hour), 0, release);
}

// Writes the four key names that SavedHourly builds, so the suffixes must stay the same in both. A
// moment of 14:59 reads back as 14:00.
void StoreHourly(std::string_view prefix, const DateTime& dateTime) {
    const std::string key(prefix);
    Prefs::SetInt(key + "Year", dateTime.year);
    Prefs::SetInt(key + "Month", dateTime.month);
    Prefs::SetInt(key + "Day", dateTime.day);
    Prefs::SetInt(key + "Hour", dateTime.hour);
}

}  // namespace

DateTime SaveDataManager::ReleaseDate() {
    const EngineContext* context = EngineContext::Active();
    // The source is looked up anew on each call, so the defaults follow whichever context is
    // active. Without an active context the lookup is skipped and the deployment settings answer.
    if (const ReleaseDateSource* source = context ? context->Find<ReleaseDateSource>() : nullptr) {
        return source->GetReleaseDate();
    }
    return DeploymentSettings::ReleaseDate();
}

// The single-part getters return the saved number unchecked: a saved month 13 reads as 13 here,
// while LastAccessDateTime replaces the whole date. The release date is worked out on each call,
// even when the key is saved, because it is an argument.
int SaveDataManager::LastAccessYear() { return Prefs::GetInt("LastAccessYear", ReleaseDate().year); }
void SaveDataManager::SetLastAccessYear(int value) { Prefs::SetInt("LastAccessYear", value); }
int SaveDataManager::LastAccessMonth() { return Prefs::GetInt("LastAccessMonth", ReleaseDate().month); }
void SaveDataManager::SetLastAccessMonth(int value) { Prefs::SetInt("LastAccessMonth", value); }
int SaveDataManager::LastAccessDay() { return Prefs::GetInt("LastAccessDay", ReleaseDate().day); }
void SaveDataManager::SetLastAccessDay(int value) { Prefs::SetInt("LastAccessDay", value); }
// Hour and minute default to 0 and not to the release's hour, in step with the defaults
// LastAccessDateTime passes for the same keys.
int SaveDataManager::LastAccessHour() { return Prefs::GetInt("LastAccessHour", 0); }
void SaveDataManager::SetLastAccessHour(int value) { Prefs::SetInt("LastAccessHour", value); }
int SaveDataManager::LastAccessMinute() { return Prefs::GetInt("LastAccessMinute", 0); }
void SaveDataManager::SetLastAccessMinute(int value) { Prefs::SetInt("LastAccessMinute", value); }

DateTime SaveDataManager::LastAccessDateTime() {
    // Read once, so that the year, month and day defaults and the fallback all come from the same
    // release moment.
    const DateTime release = ReleaseDate();
    const auto read = [](const char* key, int fallback) { return Prefs::GetInt(key, fallback); };
    return SavedDate("last access", read("LastAccessYear", release.year), read("LastAccessMonth", release.month),
                     read("LastAccessDay", release.day), read("LastAccessHour", 0), read("LastAccessMinute", 0),
                     release.Date());
}

void SaveDataManager::UpdateLastAccess() {
    // One reading of the clock serves all five keys. Separate readings around midnight could join
    // the old day to the new hour, such as 9 June 00:00 in place of 10 June 00:00.
    const DateTime now = Clock::Now();
    SetLastAccessYear(now.year);
    SetLastAccessMonth(now.month);
    SetLastAccessDay(now.day);
    SetLastAccessHour(now.hour);
    SetLastAccessMinute(now.minute);
}

// Ask this and CheckVeryNextDayAccess before UpdateLastAccess: once that has stored the present
// moment, the last access is no longer before the start of today and both answer false.
bool SaveDataManager::CheckAfterDayAccess() { return Clock::Today() > LastAccessDateTime(); }

bool SaveDataManager::CheckVeryNextDayAccess() {
    const DateTime today = Clock::Today();
    const DateTime lastAccess = LastAccessDateTime();
    // With today at 10 June 00:00, a last access on 9 June 18:30 lies 5.5 hours back, which is 0
    // whole days, so the result is true; 8 June 20:00 lies 28 hours back, which is 1 day, so it is
    // false. The first test keeps out an access from this morning, where the difference is
    // negative.
    return today > lastAccess && (today - lastAccess).Days() == 0;
}

int SaveDataManager::LastUpdateHouseAdPopupYear() { return Prefs::GetInt("HouseAdPopupYear", ReleaseDate().year); }
int SaveDataManager::LastUpdateHouseAdPopupMonth() { return Prefs::GetInt("HouseAdPopupMonth", ReleaseDate().month); }
int SaveDataManager::LastUpdateHouseAdPopupDay() { return Prefs::GetInt("HouseAdPopupDay", ReleaseDate().day); }
// Unlike the last-access hour, an unset hour reads as the release's hour, as it does in
// SavedHourly.
int SaveDataManager::LastUpdateHouseAdPopupHour() { return Prefs::GetInt("HouseAdPopupHour", ReleaseDate().hour); }

DateTime SaveDataManager::LastUpdateHouseAdPopup() {
    return SavedHourly("HouseAdPopup", "pop-up house-ad moment", ReleaseDate());
}

// The prefix must match the one in LastUpdateHouseAdPopup and the full key names in the four
// getters above; otherwise a stored moment would not be read back.
void SaveDataManager::UpdateLastHouseAdPopupDate(const DateTime& dateTime) { StoreHourly("HouseAdPopup", dateTime); }

int SaveDataManager::LastUpdateHouseAdNativeYear() { return Prefs::GetInt("HouseAdNativeYear", ReleaseDate().year); }
int SaveDataManager::LastUpdateHouseAdNativeMonth() { return Prefs::GetInt("HouseAdNativeMonth", ReleaseDate().month); }
int SaveDataManager::LastUpdateHouseAdNativeDay() { return Prefs::GetInt("HouseAdNativeDay", ReleaseDate().day); }
int SaveDataManager::LastUpdateHouseAdNativeHour() { return Prefs::GetInt("HouseAdNativeHour", ReleaseDate().hour); }

DateTime SaveDataManager::LastUpdateHouseAdNative() {
    return SavedHourly("HouseAdNative", "native house-ad moment", ReleaseDate());
}

void SaveDataManager::UpdateLastHouseAdNativeDate(const DateTime& dateTime) { StoreHourly("HouseAdNative", dateTime); }

}  // namespace Quorvel::Standard
