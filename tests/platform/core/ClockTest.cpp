/*
 * Checks calendar dates, the spans between them and the clock that supplies the current time.
 * DateTime holds local calendar parts, so the tests that build dates through FromParts or read the
 * system clock's offset fix the process time zone with ScopedTimeZone. Tests that need a named
 * zone are skipped if its data is not installed. Clock::Now asks the ClockSource provided in the
 * active context and falls back to the system clock, which the last tests follow step by step.
 */
#include "platform/core/Clock.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/EngineContext.h"
#include "tests/common/CaseName.h"

namespace Engine {
namespace {

/// Switches the process to time zone `zone` for one scope, then restores the previous setting.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        // Copies the old value into a string first, because the pointer from getenv may no longer
        // hold after setenv. The C library takes up the new zone for certain only after tzset.
        if (const char* current = std::getenv("TZ")) previous = current;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ScopedTimeZone() {
        // A variable that was not set is removed again and not left empty, since the C library
        // treats an unset TZ and an empty one differently.
        if (previous) {
            ::setenv("TZ", previous->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }
    // A copy would restore the old zone a second time, possibly in the middle of another scope.
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> previous;
};

// Needed because the C library does not report an unknown zone but quietly uses UTC, where no
// daylight saving change would take place.
bool HasZone(const char* zone) { return std::filesystem::exists(std::filesystem::path("/usr/share/zoneinfo") / zone); }

// Midnights on both sides of daylight saving changes, built inside `zone`.
struct DaySpanCase {
    const char* name;
    const char* zone;
    // `days` counts calendar days, not elapsed hours divided by 24.
    int year, monthBefore, dayBefore, monthAfter, dayAfter, days;
};

class ClockDaySpan : public ::testing::TestWithParam<DaySpanCase> {};

TEST_P(ClockDaySpan, WholeDaysBetweenMidnightsSurviveDaylightSavingChanges) {
    const DaySpanCase& c = GetParam();
    if (!HasZone(c.zone)) GTEST_SKIP() << "time zone data for " << c.zone << " is not installed";
    ScopedTimeZone zone(c.zone);
    const DateTime before = DateTime::FromParts(c.year, c.monthBefore, c.dayBefore);
    const DateTime after = DateTime::FromParts(c.year, c.monthAfter, c.dayAfter);
    const TimeSpan span = after - before;
    EXPECT_EQ(span.Days(), c.days);
    // Exact on purpose: an hour gained or lost would leave a fraction. From March 30 to April 1 in
    // Berlin only 47 hours pass, and the span must still be 2 days.
    EXPECT_EQ(span.TotalDays(), c.days);
    EXPECT_EQ(span.Hours(), 0);
    EXPECT_EQ(before.AddDays(c.days), after);
    EXPECT_EQ(after.AddDays(-c.days), before);
}

// The spans cover a lost hour, a gained hour, and a year in which both cancel out. March 10 to 11
// in New York starts on the day of the change itself and lasts 23 hours. 2024 has 366 days, so
// January 1 to December 31 is 365.
INSTANTIATE_TEST_SUITE_P(Zones, ClockDaySpan,
                         ::testing::Values(DaySpanCase{"BerlinForwardOnMarch31", "Europe/Berlin", 2024, 3, 30, 4, 1, 2},
                                           DaySpanCase{"BerlinBackOnOctober27", "Europe/Berlin", 2024, 10, 26, 10, 28, 2},
                                           DaySpanCase{"NewYorkForwardOnMarch10", "America/New_York", 2024, 3, 10, 3, 11, 1},
                                           DaySpanCase{"NewYorkBackOnNovember3", "America/New_York", 2024, 11, 2, 11, 4, 2},
                                           DaySpanCase{"NewYorkBothChangesInside", "America/New_York", 2024, 1, 1, 12, 31, 365}),
                         Testing::CaseName());

TEST(ClockTest, FromPartsSkipsTheHourThatDaylightSavingRemoves) {
    if (!HasZone("Europe/Berlin")) GTEST_SKIP() << "time zone data for Europe/Berlin is not installed";
    ScopedTimeZone zone("Europe/Berlin");
    // Clocks jump from 02:00 to 03:00 that night, so 02:30 never occurs and moves on by the
    // missing hour. 01:30 lies before the jump and stays as it is.
    EXPECT_EQ(DateTime::FromParts(2024, 3, 31, 2, 30).ToString(), "2024-03-31 03:30:00");
    EXPECT_EQ(DateTime::FromParts(2024, 3, 31, 1, 30).ToString(), "2024-03-31 01:30:00");
}

struct RollOverCase {
    const char* name;
    int year, month, day, hour, minute, second;
    const char* expected;
};

class ClockRollOver : public ::testing::TestWithParam<RollOverCase> {};

TEST_P(ClockRollOver, FromPartsRollsOverOutOfRangeParts) {
    const RollOverCase& c = GetParam();
    // A zone without daylight saving, so that any shift in the result comes from the roll-over
    // alone. This form of TZ needs no zone data.
    ScopedTimeZone zone("UTC0");
    EXPECT_EQ(DateTime::FromParts(c.year, c.month, c.day, c.hour, c.minute, c.second).ToString(), c.expected);
}

// Excess carries into the next larger part. February 2024 has 29 days, so day 30 is March 1. Hour
// 24 on January 31 is midnight of February 1, and minute 60 adds one more hour, giving 01:00.
// Negative parts borrow in the same way.
INSTANTIATE_TEST_SUITE_P(Parts, ClockRollOver,
                         ::testing::Values(RollOverCase{"MonthPastDecember", 2024, 13, 1, 0, 0, 0, "2025-01-01 00:00:00"},
                                           RollOverCase{"DayPastALeapFebruary", 2024, 2, 30, 0, 0, 0, "2024-03-01 00:00:00"},
                                           RollOverCase{"LeapDayInACommonYear", 2023, 2, 29, 0, 0, 0, "2023-03-01 00:00:00"},
                                           RollOverCase{"NegativeSecond", 2024, 1, 1, 0, 0, -1, "2023-12-31 23:59:59"},
                                           RollOverCase{"HourAndMinutePastTheirEnds", 2024, 1, 31, 24, 60, 0, "2024-02-01 01:00:00"}),
                         Testing::CaseName());

struct ParseCase {
    const char* name;
    const char* text;
    const char* pattern;
    const char* expected;  // ToString of the result; nullptr when rejected
};

class ClockParseExact : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ClockParseExact, ReadsOnlyMatchingValidText) {
    const ParseCase& c = GetParam();
    const std::optional<DateTime> parsed = DateTime::ParseExact(c.text, c.pattern);
    if (!c.expected) {
        // The streamed text is evaluated only when the check fails, that is when a value exists,
        // so the optional is not read while empty.
        EXPECT_FALSE(parsed) << parsed->ToString();
        return;
    }
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->ToString(), c.expected);
}

// Parts absent from the pattern start at 1 for year, month and day and at 0 for the time, as
// TimeOnly shows. The refusals are of two kinds: text that does not fit the pattern digit by digit
// to its end, and text that fits but names no real date or time. Unlike FromParts, nothing rolls
// over: April 31 is rejected and does not become May 1.
INSTANTIATE_TEST_SUITE_P(
    Texts, ClockParseExact,
    ::testing::Values(ParseCase{"SlashedDate", "2024/03/05", "yyyy/MM/dd", "2024-03-05 00:00:00"},
                      ParseCase{"DigitsOnly", "20240305142530", "yyyyMMddHHmmss", "2024-03-05 14:25:30"},
                      ParseCase{"DottedDateAndTime", "05.03.2024 14:25", "dd.MM.yyyy HH:mm", "2024-03-05 14:25:00"},
                      ParseCase{"LeapDay", "2024-02-29", "yyyy-MM-dd", "2024-02-29 00:00:00"},
                      ParseCase{"TimeOnly", "07:45", "HH:mm", "0001-01-01 07:45:00"},
                      ParseCase{"WrongSeparator", "2024-03-05", "yyyy/MM/dd", nullptr},
                      ParseCase{"OneDigitShort", "2024/3/05", "yyyy/MM/dd", nullptr},
                      ParseCase{"TextLeftOver", "2024/03/05x", "yyyy/MM/dd", nullptr},
                      ParseCase{"TextEndsEarly", "2024/03/0", "yyyy/MM/dd", nullptr},
                      ParseCase{"SignIsNoDigit", "2024/+3/05", "yyyy/MM/dd", nullptr},
                      ParseCase{"NoMonth13", "2024/13/05", "yyyy/MM/dd", nullptr},
                      ParseCase{"NoLeapDayInACommonYear", "2023/02/29", "yyyy/MM/dd", nullptr},
                      ParseCase{"AprilHas30Days", "2024/04/31", "yyyy/MM/dd", nullptr},
                      ParseCase{"NoMonth0", "2024/00/10", "yyyy/MM/dd", nullptr},
                      ParseCase{"NoHour24", "24:00", "HH:mm", nullptr},
                      ParseCase{"NoMinute60", "12:60", "HH:mm", nullptr},
                      ParseCase{"EmptyText", "", "yyyy", nullptr}),
    Testing::CaseName());

TEST(ClockTest, CalendarArithmeticCarriesAcrossMonthsAndYears) {
    const DateTime evening{2023, 12, 31, 23, 59, 30, 250};
    EXPECT_EQ(evening.AddSeconds(30), (DateTime{2024, 1, 1, 0, 0, 0, 250}));
    EXPECT_EQ(evening.AddSeconds(-0.5), (DateTime{2023, 12, 31, 23, 59, 29, 750}));
    // 31 days reach January 31 and another 29 reach February 29, which exists because 2024 is a
    // leap year.
    EXPECT_EQ(evening.AddDays(60), (DateTime{2024, 2, 29, 23, 59, 30, 250}));
    EXPECT_EQ(evening.Date(), (DateTime{2023, 12, 31}));
    // From 23:59:30.250 to midnight are 29.750 seconds, and a TimeSpan is built from milliseconds.
    EXPECT_EQ(evening.Date().AddDays(1) - evening, (TimeSpan{29'750}));
}

TEST(ClockTest, TimeSpanPartsTruncateTowardZero) {
    const DateTime start{2024, 5, 1, 12, 0, 0, 0};
    const TimeSpan later = DateTime{2024, 5, 3, 0, 30, 0, 0} - start;  // 1 day 12 h 30 min
    EXPECT_EQ(later.Days(), 1);
    EXPECT_EQ(later.Hours(), 12);
    EXPECT_EQ(later.Minutes(), 30);
    EXPECT_DOUBLE_EQ(later.TotalDays(), 1.5 + 30.0 / 1440);
    // 36.5 hours times 3600 seconds.
    EXPECT_DOUBLE_EQ(later.TotalSeconds(), 131'400);

    const TimeSpan earlier = start - DateTime{2024, 5, 3, 0, 30, 0, 0};
    // Minus 36.5 hours splits into -1, -12 and -30. Rounding down would give -2 days with positive
    // hours instead, so all parts keep the sign of the span.
    EXPECT_EQ(earlier.Days(), -1);
    EXPECT_EQ(earlier.Hours(), -12);
    EXPECT_EQ(earlier.Minutes(), -30);
    EXPECT_LT(earlier, later);
}

TEST(ClockTest, DayOfWeekAndComparison) {
    EXPECT_EQ((DateTime{2024, 3, 5}).DayOfWeek(), Weekday::Tuesday);
    EXPECT_EQ((DateTime{2000, 1, 1}).DayOfWeek(), Weekday::Saturday);
    // A date before 1970 has a negative day number if days are counted from there, and a plain
    // remainder of it would be negative too.
    EXPECT_EQ((DateTime{1969, 12, 28}).DayOfWeek(), Weekday::Sunday);
    // The two differ by a single millisecond, so the comparison has to reach down to the last
    // part.
    EXPECT_LT((DateTime{2024, 3, 5, 10}), (DateTime{2024, 3, 5, 10, 0, 0, 1}));
    EXPECT_LT((DateTime{2023, 12, 31, 23}), (DateTime{2024, 1, 1}));
}

TEST(ClockTest, ManualClockReplacesTheSystemClockInItsContextOnly) {
    ManualClock manual(DateTime::FromParts(2001, 2, 3, 4, 5, 6));
    EngineContext context;
    EngineContext other;
    // Optionals let the test withdraw the clock and leave the context at separate moments, before
    // the end of the scope.
    std::optional<ProvidedService<ClockSource>> provided(std::in_place, context, manual);
    std::optional<ActiveContext> active(std::in_place, context);
    EXPECT_EQ(Clock::Now().ToString(), "2001-02-03 04:05:06");
    {
        ActiveContext inOther(other);
        EXPECT_GT(Clock::Now().year, 2010) << "another context keeps the system clock";
    }
    // One day and one minute, which moves 04:05:06 on February 3 to 04:06:06 on February 4.
    manual.Advance(86'400 + 60);
    EXPECT_EQ(Clock::Now().ToString(), "2001-02-04 04:06:06");
    EXPECT_EQ(Clock::Today(), (DateTime{2001, 2, 4}));
    manual.Set(DateTime{2010, 1, 1, 12});
    EXPECT_EQ(Clock::Now(), (DateTime{2010, 1, 1, 12}));

    // The context is still active but no longer provides a clock, so this is a different fallback
    // from the one checked after the next reset.
    provided.reset();
    EXPECT_GT(Clock::Now().year, 2010);
    active.reset();
    EXPECT_GT(Clock::Now().year, 2010) << "no active context: the system clock";
}

TEST(ClockTest, SystemClockGivesLocalTime) {
    // "UTC-14" needs no zone data: local time runs 14 hours ahead of UTC.
    ScopedTimeZone zone("UTC-14");
    const std::time_t utcSeconds = std::time(nullptr);
    std::tm utc{};
    ASSERT_NE(gmtime_r(&utcSeconds, &utc), nullptr);
    // A std::tm counts years from 1900 and months from 0.
    const DateTime utcNow{utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec};

    const double aheadSeconds = (Clock::Now() - utcNow).TotalSeconds();
    // The minute of tolerance covers the time between the two clock readings and the fraction of a
    // second that time() drops.
    EXPECT_NEAR(aheadSeconds, 14 * 3600, 60);
}

}  // namespace
}  // namespace Engine
