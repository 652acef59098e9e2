/*
 * Checks the dates kept in the save data: the last access, used for the daily checks, and the last
 * updates of two house ads. A date is stored as one integer key for each part, put together on
 * reading, and replaced as a whole by a default if the parts name no date. The last access
 * defaults to the release date at 00:00 and the house ads to the full release moment; without
 * deployment settings both use a fixed safe date. The tests write through the update functions or
 * straight into the store, and set the clock for "now".
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "framework/services/DeploymentSettings.h"
#include "framework/services/SaveDataManager.h"
#include "tests/common/CaseName.h"
#include "tests/framework/services/ServicesFixture.h"

using namespace Engine;
using Quorvel::Standard::SaveDataManager;

namespace {

using S = SaveDataManager;

// The shipped release moment: Monday 15 June 2026, 09:00.
const DateTime kRelease{2026, 6, 15, 9};

class SaveDataDates : public Testing::ServicesFixture {
protected:
    // The settings hold the release moment, so they must be in place before a default date is
    // read.
    SaveDataDates() { PlaceDeployment(); }

    // Writes the parts straight into the store, past the clock and without a check, so a test can
    // also save parts that form no date.
    void SaveLastAccess(const DateTime& at) {
        store.Store().SetInt("LastAccessYear", at.year);
        store.Store().SetInt("LastAccessMonth", at.month);
        store.Store().SetInt("LastAccessDay", at.day);
        store.Store().SetInt("LastAccessHour", at.hour);
        store.Store().SetInt("LastAccessMinute", at.minute);
    }
};

// Leaves out PlaceDeployment on purpose, so no release moment can be found.
class SaveDataWithoutSettings : public Testing::ServicesFixture {};

// A row of the daily check's worked examples: the saved last access (none:
// the default, the release date at 00:00), the start, and the two day tests.
struct DayCase {
    const char* name;
    std::optional<DateTime> lastAccess;
    DateTime now;
    // True if the last access lies before today's 00:00. An access at exactly 00:00 today does not
    // count.
    bool afterDay;
    // True if the last access lies after yesterday's 00:00 and before today's. Exactly 00:00
    // yesterday is already too early.
    bool veryNextDay;
};
class SaveDataDayTests : public SaveDataDates, public ::testing::WithParamInterface<DayCase> {};

// Monday 22 June 2026 and the days around it.
DateTime Monday(int hour, int minute) { return DateTime{2026, 6, 22, hour, minute}; }
DateTime Tuesday(int hour, int minute) { return DateTime{2026, 6, 23, hour, minute}; }
DateTime Wednesday(int hour, int minute) { return DateTime{2026, 6, 24, hour, minute}; }

// Saved parts that name no date, and what the date then reads as.
struct DamagedCase {
    const char* name;
    // The one store key that is overwritten after valid dates have been saved.
    const char* key;
    int stored;
    // Reads the date to which the key belongs.
    DateTime (*read)();
    DateTime expected;
};
class SaveDataDamagedDate : public SaveDataDates, public ::testing::WithParamInterface<DamagedCase> {};

struct HourlyCase {
    const char* name;
    // The start of the store keys; "Year", "Month", "Day" and "Hour" are added to it.
    const char* prefix;
    void (*update)(const DateTime&);
    DateTime (*read)();
    // The four part readers are checked beside the whole date, since they are functions of their
    // own.
    int (*year)();
    int (*month)();
    int (*day)();
    int (*hour)();
};
class SaveDataHourlyDate : public SaveDataDates, public ::testing::WithParamInterface<HourlyCase> {};

}  // namespace

TEST_P(SaveDataDayTests, CompareTheLastAccessWithTheStartOfToday) {
    const DayCase& c = GetParam();
    // Without a saved access the store stays empty, and the default of 15 June 2026 at 00:00 is
    // compared instead.
    if (c.lastAccess) SaveLastAccess(*c.lastAccess);
    clock.Set(c.now);
    EXPECT_EQ(S::CheckAfterDayAccess(), c.afterDay);
    EXPECT_EQ(S::CheckVeryNextDayAccess(), c.veryNextDay);
}

// The calendar day decides, not the hours between. Monday 23:59 to Tuesday 00:01 is two minutes
// and counts as the next day. Monday 23:59 to Wednesday 00:00 is 24 hours and one minute and does
// not, because it lies before Tuesday 00:00. A release yesterday gives exactly yesterday's 00:00,
// so the second test is false there as well.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, SaveDataDayTests,
    ::testing::Values(
        DayCase{"NoneSavedReleasedTwoDaysAgo", std::nullopt, DateTime{2026, 6, 17, 10, 30}, true, false},
        DayCase{"NoneSavedReleasedYesterday", std::nullopt, DateTime{2026, 6, 16, 23, 59}, true, false},
        DayCase{"NoneSavedReleasedToday", std::nullopt, DateTime{2026, 6, 15, 8, 0}, false, false},
        DayCase{"NoneSavedReleasedLater", std::nullopt, DateTime{2026, 6, 1, 12, 0}, false, false},
        DayCase{"EveningBeforeToMorning", Monday(20, 0), Tuesday(8, 0), true, true},
        DayCase{"LastMinuteBeforeToFirstMinute", Monday(23, 59), Tuesday(0, 1), true, true},
        DayCase{"MidnightExactlyTheDayBefore", Monday(0, 0), Tuesday(9, 0), true, false},
        DayCase{"OneMinuteAfterMidnightTheDayBefore", Monday(0, 1), Tuesday(9, 0), true, true},
        DayCase{"SameDayLater", Monday(20, 0), Monday(23, 0), false, false},
        DayCase{"TwoDaysLater", Monday(20, 0), Wednesday(7, 0), true, false},
        DayCase{"SameDayAtItsLastMinute", Monday(0, 0), Monday(23, 59), false, false},
        DayCase{"LastMinuteTwoDaysBefore", Monday(23, 59), Wednesday(0, 0), true, false},
        DayCase{"LastAccessInTheFuture", Wednesday(7, 0), Monday(20, 0), false, false},
        DayCase{"AcrossTheYearsEnd", DateTime{2026, 12, 31, 18, 5}, DateTime{2027, 1, 1, 6, 0}, true, true}),
    Testing::CaseName());

TEST_F(SaveDataDates, OnAFreshDeviceTheLastAccessIsTheReleaseDateAtMidnight) {
    EXPECT_EQ(S::LastAccessYear(), 2026);
    EXPECT_EQ(S::LastAccessMonth(), 6);
    EXPECT_EQ(S::LastAccessDay(), 15);
    EXPECT_EQ(S::LastAccessHour(), 0) << "not the release hour";
    EXPECT_EQ(S::LastAccessDateTime(), (DateTime{2026, 6, 15}));
}

TEST_F(SaveDataDates, UpdateLastAccessStoresTheClocksNowToTheMinute) {
    clock.Set(DateTime{2026, 7, 3, 21, 47, 38});
    S::UpdateLastAccess();
    EXPECT_EQ(store.Store().GetInt("LastAccessYear", 0), 2026);
    EXPECT_EQ(store.Store().GetInt("LastAccessMonth", 0), 7);
    EXPECT_EQ(store.Store().GetInt("LastAccessDay", 0), 3);
    EXPECT_EQ(store.Store().GetInt("LastAccessHour", 0), 21);
    EXPECT_EQ(store.Store().GetInt("LastAccessMinute", 0), 47);
    // The 38 seconds are not stored, so the date reads back with 0.
    EXPECT_EQ(S::LastAccessDateTime(), (DateTime{2026, 7, 3, 21, 47, 0}));
    // An access just recorded lies after today's 00:00, so the daily check is off until the date
    // changes.
    EXPECT_FALSE(S::CheckAfterDayAccess());
}

// Unlike the last access, these dates keep the release hour in their default, 9 and not 0.
TEST_P(SaveDataHourlyDate, DefaultsToTheReleaseMomentAndKeepsTheHourOnly) {
    const HourlyCase& c = GetParam();
    EXPECT_EQ(c.read(), kRelease);
    EXPECT_EQ(c.hour(), 9);

    c.update(DateTime{2026, 8, 4, 14, 35, 12});
    const std::string prefix = c.prefix;
    EXPECT_EQ(store.Store().GetInt(prefix + "Year", 0), 2026);
    EXPECT_EQ(store.Store().GetInt(prefix + "Month", 0), 8);
    EXPECT_EQ(store.Store().GetInt(prefix + "Day", 0), 4);
    EXPECT_EQ(store.Store().GetInt(prefix + "Hour", 0), 14);
    // No minute is stored, so 14:35:12 reads back as 14:00:00.
    EXPECT_FALSE(store.Store().HasKey(prefix + "Minute"));
    EXPECT_EQ(c.read(), (DateTime{2026, 8, 4, 14, 0, 0}));
    EXPECT_EQ(c.year(), 2026);
    EXPECT_EQ(c.month(), 8);
    EXPECT_EQ(c.day(), 4);
    EXPECT_EQ(c.hour(), 14);
}

INSTANTIATE_TEST_SUITE_P(
    HouseAds, SaveDataHourlyDate,
    ::testing::Values(HourlyCase{"Popup", "HouseAdPopup", S::UpdateLastHouseAdPopupDate, S::LastUpdateHouseAdPopup,
                                 S::LastUpdateHouseAdPopupYear, S::LastUpdateHouseAdPopupMonth, S::LastUpdateHouseAdPopupDay,
                                 S::LastUpdateHouseAdPopupHour},
                      HourlyCase{"Native", "HouseAdNative", S::UpdateLastHouseAdNativeDate, S::LastUpdateHouseAdNative,
                                 S::LastUpdateHouseAdNativeYear, S::LastUpdateHouseAdNativeMonth, S::LastUpdateHouseAdNativeDay,
                                 S::LastUpdateHouseAdNativeHour}),
    Testing::CaseName());

TEST_P(SaveDataDamagedDate, ReadsAsIfNothingWereSavedWithAWarning) {
    const DamagedCase& c = GetParam();
    // All three dates are valid at first, so the one overwritten part is the only reason for the
    // fallback and for the single warning.
    SaveLastAccess(Monday(20, 15));
    S::UpdateLastHouseAdPopupDate(Monday(20, 15));
    S::UpdateLastHouseAdNativeDate(Monday(20, 15));
    store.Store().SetInt(c.key, c.stored);
    EXPECT_EQ(c.read(), c.expected);
    EXPECT_EQ(log.Count(LogLevel::Warning, "is no date"), 1);
}

// The saved date is 22 June 2026, 20:15, and one part of it changes. Day 31 is wrong only because
// June has 30 days, so the parts must be checked together. Hours end at 23 and minutes at 59, and
// INT_MAX and INT_MIN must be refused like any other bad value. The valid parts are not kept:
// month 13 gives 15 June, not the saved day 22.
INSTANTIATE_TEST_SUITE_P(
    Parts, SaveDataDamagedDate,
    ::testing::Values(DamagedCase{"LastAccessMonth13", "LastAccessMonth", 13, S::LastAccessDateTime, DateTime{2026, 6, 15}},
                      DamagedCase{"LastAccessThe31stOfJune", "LastAccessDay", 31, S::LastAccessDateTime, DateTime{2026, 6, 15}},
                      DamagedCase{"LastAccessHour25", "LastAccessHour", 25, S::LastAccessDateTime, DateTime{2026, 6, 15}},
                      DamagedCase{"LastAccessMinute60", "LastAccessMinute", 60, S::LastAccessDateTime, DateTime{2026, 6, 15}},
                      DamagedCase{"LastAccessYearNegative", "LastAccessYear", -4, S::LastAccessDateTime, DateTime{2026, 6, 15}},
                      DamagedCase{"LastAccessHugeDay", "LastAccessDay", INT_MAX, S::LastAccessDateTime, DateTime{2026, 6, 15}},
                      DamagedCase{"PopupMonth0", "HouseAdPopupMonth", 0, S::LastUpdateHouseAdPopup, kRelease},
                      DamagedCase{"PopupHour24", "HouseAdPopupHour", 24, S::LastUpdateHouseAdPopup, kRelease},
                      DamagedCase{"NativeDay0", "HouseAdNativeDay", 0, S::LastUpdateHouseAdNative, kRelease},
                      DamagedCase{"NativeYearLeast", "HouseAdNativeYear", INT_MIN, S::LastUpdateHouseAdNative, kRelease}),
    Testing::CaseName());

// The day tests read the date with the same fallback. The default, 15 June 00:00, lies before 16
// June 00:00, so the first test is true.
TEST_F(SaveDataDates, ADamagedLastAccessCountsAsTheDefaultInTheDayTests) {
    SaveLastAccess(DateTime{2026, 2, 31, 10, 0});  // written part by part: no date
    clock.Set(DateTime{2026, 6, 16, 8, 0});
    EXPECT_TRUE(S::CheckAfterDayAccess());
    EXPECT_FALSE(S::CheckVeryNextDayAccess()) << "the release date at 00:00 lies a whole day before";
}

TEST_F(SaveDataWithoutSettings, DatesDefaultToTheSafeDateAndSayWhyOnce) {
    EXPECT_EQ(S::LastAccessDateTime(), (DateTime{2020, 1, 1}));
    EXPECT_EQ(S::LastUpdateHouseAdNative(), (DateTime{2020, 1, 1}));
    // A complete date is saved first, so that the month 13 below is what makes it invalid.
    S::UpdateLastHouseAdPopupDate(DateTime{2021, 5, 31, 5});
    store.Store().SetInt("HouseAdPopupMonth", 13);
    EXPECT_EQ(S::LastUpdateHouseAdPopup(), (DateTime{2020, 1, 1})) << "a damaged date falls back to the safe date";
    // Three reads needed the default, yet the missing settings are reported a single time.
    EXPECT_EQ(log.Count(LogLevel::Error, "no DeploymentSettings"), 1);
}
