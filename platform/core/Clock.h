#pragma once
// Local calendar time for game rules (daily rewards, streaks, timestamps) and the
// clock they read: the active engine context's ClockSource when it has one
// (tests provide a ManualClock), otherwise the system clock.
//
// Arithmetic works on the wall-clock calendar, the way a player reads the time: a
// day is always 24 hours long. The span between two midnights is therefore a whole
// number of days even across a daylight-saving change; a span across such a change
// differs from the physically elapsed time by the shift.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A signed length of calendar time, in milliseconds.
struct TimeSpan {
    std::int64_t milliseconds = 0;

    double TotalSeconds() const { return static_cast<double>(milliseconds) / 1000.0; }
    double TotalDays() const { return static_cast<double>(milliseconds) / 86'400'000.0; }
    /// Whole days, truncated toward zero (-36 hours is -1 day).
    std::int64_t Days() const { return milliseconds / 86'400'000; }
    /// The hours part after whole days, -23..23 with the sign of the span.
    int Hours() const { return static_cast<int>(milliseconds / 3'600'000 % 24); }
    /// The minutes part after whole hours, -59..59 with the sign of the span.
    int Minutes() const { return static_cast<int>(milliseconds / 60'000 % 60); }

    auto operator<=>(const TimeSpan&) const = default;
};

/// A local date-time. Fields hold a valid calendar time when built through the
/// functions below; the defaults are 0001-01-01 00:00:00.000.
struct DateTime {
    int year = 1;
    int month = 1;  ///< 1-12
    int day = 1;    ///< 1-31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    /// Builds a local date-time through the C library's local time: out-of-range parts
    /// roll over (month 13 is January of the next year, February 30 is in March) and a
    /// wall-clock time skipped by a daylight-saving change moves past the gap. Parts the
    /// C library cannot represent are logged and give the default DateTime.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// The date-time of exactly these parts, or empty when one of them is out of
    /// its range: year 1-9999, month 1-12, day 1 to the length of that month (29
    /// February only in leap years), hour 0-23, minute and second 0-59. For parts
    /// read from saved data or content, where a roll-over would hide the damage.
    static std::optional<DateTime> FromValidParts(int year, int month, int day, int hour = 0, int minute = 0,
                                                  int second = 0);

    /// Reads `text` that must match `pattern` completely. The pattern is made of the
    /// fields yyyy (4 digits), MM, dd, HH, mm, ss (2 digits each) and literal
    /// characters, e.g. "yyyy/MM/dd" or "yyyyMMddHHmmss". Fields the pattern leaves out
    /// keep the defaults. Empty when the text does not match or names an invalid date.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

    /// Midnight at the start of this date.
    DateTime Date() const;
    /// The same wall-clock time `days` calendar days later (earlier when negative).
    DateTime AddDays(int days) const;
    /// This time moved by `seconds` (rounded to milliseconds) on the calendar.
    DateTime AddSeconds(double seconds) const;
    Weekday DayOfWeek() const;
    /// "YYYY-MM-DD HH:MM:SS".
    std::string ToString() const;

    auto operator<=>(const DateTime&) const = default;
};

/// The calendar time from `earlier` to `later` (negative when `later` is before it).
TimeSpan operator-(const DateTime& later, const DateTime& earlier);

/// Where Clock reads the current time from: provide one to an engine context
/// (EngineContext::Provide<ClockSource>) to replace the system clock there.
class ClockSource {
public:
    virtual ~ClockSource() = default;
    virtual DateTime Now() = 0;
};

class Clock {
public:
    /// The current local date-time from the active context's source, or from
    /// the system clock (also when no context is active).
    static DateTime Now();
    /// Midnight at the start of Now()'s date.
    static DateTime Today();
};

/// A clock that moves only when told; for tests.
class ManualClock : public ClockSource {
public:
    explicit ManualClock(DateTime start) : now(start) {}

    DateTime Now() override { return now; }
    void Set(DateTime time) { now = time; }
    void Advance(double seconds) { now = now.AddSeconds(seconds); }

private:
    DateTime now;
};

}  // namespace Engine
