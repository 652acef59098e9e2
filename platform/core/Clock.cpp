/*
 * Converts between calendar fields and a count of milliseconds since 1970, and does date
 * arithmetic on that count. Adding days or seconds, and subtracting two times, goes from fields to
 * milliseconds and back without consulting a time zone. Only reading the system clock and
 * FromParts go through the C library's local time. ParseExact and FromValidParts instead check the
 * fields as given and reject bad ones.
 */
#include "platform/core/Clock.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"

namespace Engine {
namespace {

constexpr std::int64_t kMillisecondsPerDay = 86'400'000;

// Division rounding down where C++ rounds toward zero. One millisecond before 1970 must fall on
// day -1: -1 / 86400000 gives quotient 0 with a remainder, so 1 is subtracted.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

/// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
    // The year is counted from March, which puts the leap day at its very end; January and
    // February belong to the year before.
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = FloorDiv(year, 400);
    const std::int64_t yearOfEra = year - era * 400;
    // (153 * m + 2) / 5 gives the days before month m counted from March: 0 for March, 31 for
    // April, 306 for January.
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 400 Gregorian years have 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
    // For 1970-01-01 the era is 4 and dayOfEra 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

/// The inverse of DaysFromCivil: fills year, month and day.
void CivilFromDays(std::int64_t days, DateTime& out) {
    days += 719468;
    const std::int64_t era = FloorDiv(days, 146097);
    const std::int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days before dividing, or the last day of a leap year would count into the
    // next one. Day 1460 is the 29 February that ends year 3: (1460 - 1) / 365 = 3, where 1460 /
    // 365 would give 4.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Inverts the month formula of DaysFromCivil: day 306 gives 1532 / 153 = 10, which is January.
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    out.day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    out.month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    out.year = static_cast<int>(yearOfEra + era * 400 + (out.month <= 2 ? 1 : 0));
}

/// Milliseconds since 1970-01-01 00:00 on the wall-clock calendar.
std::int64_t CalendarMilliseconds(const DateTime& time) {
    const std::int64_t timeOfDay =
        ((static_cast<std::int64_t>(time.hour) * 60 + time.minute) * 60 + time.second) * 1000 + time.millisecond;
    return DaysFromCivil(time.year, time.month, time.day) * kMillisecondsPerDay + timeOfDay;
}

DateTime FromCalendarMilliseconds(std::int64_t milliseconds) {
    DateTime time;
    const std::int64_t days = FloorDiv(milliseconds, kMillisecondsPerDay);
    CivilFromDays(days, time);
    // Never negative, because days was rounded down, so each field below lands in its range. For
    // -1 the day is -1 and the rest 86399999, giving 1969-12-31 23:59:59.999.
    std::int64_t rest = milliseconds - days * kMillisecondsPerDay;
    time.millisecond = static_cast<int>(rest % 1000);
    rest /= 1000;
    time.second = static_cast<int>(rest % 60);
    rest /= 60;
    time.minute = static_cast<int>(rest % 60);
    time.hour = static_cast<int>(rest / 60);
    return time;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1-12, as it indexes the table; IsValid tests it before calling here.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsValid(const DateTime& time) {
    return time.year >= 1 && time.year <= 9999 && time.month >= 1 && time.month <= 12 && time.day >= 1 &&
           time.day <= DaysInMonth(time.year, time.month) && time.hour >= 0 && time.hour <= 23 && time.minute >= 0 &&
           time.minute <= 59 && time.second >= 0 && time.second <= 59;
}

DateTime FromTm(const std::tm& parts, int millisecond) {
    return DateTime{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
                    parts.tm_min,         parts.tm_sec,     millisecond};
}

/// Reads exactly `count` decimal digits at `position`, advancing it.
std::optional<int> ReadDigits(std::string_view text, std::size_t& position, std::size_t count) {
    // The position never passes the end of the text, so this unsigned subtraction cannot wrap.
    if (text.size() - position < count) return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[position + i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    position += count;
    return value;
}

struct PatternField {
    std::string_view token;
    int DateTime::*field;
};

// Case matters: MM is the month and mm the minute. No token is a prefix of another, so their order
// here is free.
constexpr PatternField kPatternFields[] = {
    {"yyyy", &DateTime::year}, {"MM", &DateTime::month},  {"dd", &DateTime::day},
    {"HH", &DateTime::hour},   {"mm", &DateTime::minute}, {"ss", &DateTime::second},
};

DateTime SystemNow() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const std::int64_t milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
    // Rounded down so that the millisecond part stays 0-999 for times before 1970 too.
    const std::time_t seconds = static_cast<std::time_t>(FloorDiv(milliseconds, 1000));
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        Log::Error("the C library cannot convert the system time ", seconds, " to local time");
        return DateTime{};
    }
    return FromTm(local, static_cast<int>(milliseconds - static_cast<std::int64_t>(seconds) * 1000));
}

}  // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    const auto unrepresentable = [&] {
        Log::Warning("the C library cannot represent the local time ", year, "-", month, "-", day, " ", hour, ":",
                     minute, ":", second);
        return DateTime{};
    };
    // std::tm counts years from 1900 and months from 0; shifting must not overflow int.
    if (year < std::numeric_limits<int>::min() + 1900 || month == std::numeric_limits<int>::min()) {
        return unrepresentable();
    }
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    parts.tm_isdst = -1;  // let the C library decide whether daylight saving applies
    // mktime also returns -1 for the valid second just before 1970 UTC. Only errno tells that from
    // a failure, so it must be cleared first.
    errno = 0;
    if (std::mktime(&parts) == static_cast<std::time_t>(-1) && errno != 0) return unrepresentable();
    // mktime has written the normalized values back into parts, so month 13 is read here as
    // January of the next year.
    return FromTm(parts, 0);
}

// Walks pattern and text together; at each pattern position a field token is tried before a
// literal character. With "yyyy/MM/dd", the text "2024/02/30" fills 2024, 2 and 30, then fails the
// validity check because that February has 29 days.
std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    DateTime parsed;
    std::size_t position = 0;
    for (std::size_t p = 0; p < pattern.size();) {
        const PatternField* matched = nullptr;
        for (const PatternField& field : kPatternFields) {
            if (pattern.substr(p, field.token.size()) == field.token) {
                matched = &field;
                break;
            }
        }
        if (matched != nullptr) {
            const std::optional<int> value = ReadDigits(text, position, matched->token.size());
            if (!value) return std::nullopt;
            parsed.*(matched->field) = *value;
            p += matched->token.size();
        } else {
            if (position >= text.size() || text[position] != pattern[p]) return std::nullopt;
            ++position;
            ++p;
        }
    }
    // Text left over after the pattern ends is a mismatch.
    if (position != text.size()) return std::nullopt;

    if (!IsValid(parsed)) return std::nullopt;
    return parsed;
}

std::optional<DateTime> DateTime::FromValidParts(int year, int month, int day, int hour, int minute, int second) {
    const DateTime time{year, month, day, hour, minute, second};
    if (!IsValid(time)) return std::nullopt;
    return time;
}

DateTime DateTime::Date() const { return DateTime{year, month, day}; }

DateTime DateTime::AddDays(int days) const {
    // Widened before multiplying, since 25 days in milliseconds already exceed a 32-bit int.
    return FromCalendarMilliseconds(CalendarMilliseconds(*this) +
                                    static_cast<std::int64_t>(days) * kMillisecondsPerDay);
}

DateTime DateTime::AddSeconds(double seconds) const {
    return FromCalendarMilliseconds(CalendarMilliseconds(*this) + std::llround(seconds * 1000.0));
}

Weekday DateTime::DayOfWeek() const {
    // 1970-01-01 was a Thursday.
    const std::int64_t days = DaysFromCivil(year, month, day);
    // Adding 7 keeps the remainder positive for days before 1970, and 4 is Thursday: day -1 gives
    // (-1 + 7 + 4) % 7 = 3, Wednesday.
    return static_cast<Weekday>((days % 7 + 7 + 4) % 7);
}

std::string DateTime::ToString() const {
    // Room for six ints of up to 11 characters, five separators and the terminator, 72 in all.
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return text;
}

TimeSpan operator-(const DateTime& later, const DateTime& earlier) {
    return TimeSpan{CalendarMilliseconds(later) - CalendarMilliseconds(earlier)};
}

DateTime Clock::Now() {
    const EngineContext* context = EngineContext::Active();
    ClockSource* source = context ? context->Find<ClockSource>() : nullptr;
    return source != nullptr ? source->Now() : SystemNow();
}

DateTime Clock::Today() { return Now().Date(); }

}  // namespace Engine
