// DateTime::FromValidParts takes parts as they stand and refuses any part out
// of its range, where FromParts would roll it over into another date.

#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "platform/core/Clock.h"
#include "tests/common/CaseName.h"

using Engine::DateTime;

namespace {

// Each row of the table feeds six calendar and clock numbers to one parameterised test, and its
// expected text picks the branch that judges the result. A text means the parts must be accepted
// and must print back exactly so. A null pointer means the returned optional must be empty.
struct PartsCase {
    const char* name;
    int year, month, day, hour, minute, second;
    const char* expected;  // ToString of the result; nullptr when refused
};
class DateTimeValidParts : public ::testing::TestWithParam<PartsCase> {};

}  // namespace

TEST_P(DateTimeValidParts, KeepsRealDatesAndRefusesTheRest) {
    const PartsCase& c = GetParam();
    const std::optional<DateTime> built = DateTime::FromValidParts(c.year, c.month, c.day, c.hour, c.minute, c.second);
    // The message is built only when the expectation fails, which is when built holds a value, so
    // the dereference never meets an empty optional.
    if (!c.expected) {
        EXPECT_FALSE(built) << built->ToString();
        return;
    }
    // ASSERT ends the test on an empty result, because the lines below dereference it.
    ASSERT_TRUE(built);
    EXPECT_EQ(built->ToString(), c.expected);
    // The call takes no milliseconds, so the field has to be set to zero rather than left over.
    EXPECT_EQ(built->millisecond, 0);
}

// Years 1 and 9999 are accepted, while their neighbours 0 and 10000 are refused. 2000 has a 29
// February because it divides by 400; 1900 divides by 100 but not by 400 and has none. The rows of
// extreme integers would expose arithmetic done before the range check: INT_MIN - 1, for example,
// overflows.
INSTANTIATE_TEST_SUITE_P(
    Parts, DateTimeValidParts,
    ::testing::Values(PartsCase{"OrdinaryMoment", 2026, 6, 15, 9, 41, 7, "2026-06-15 09:41:07"},
                      PartsCase{"LastMomentOfAYear", 2025, 12, 31, 23, 59, 59, "2025-12-31 23:59:59"},
                      PartsCase{"LeapDay", 2024, 2, 29, 0, 0, 0, "2024-02-29 00:00:00"},
                      PartsCase{"LeapDayOfA400thYear", 2000, 2, 29, 12, 0, 0, "2000-02-29 12:00:00"},
                      PartsCase{"EarliestYear", 1, 1, 1, 0, 0, 0, "0001-01-01 00:00:00"},
                      PartsCase{"LatestYear", 9999, 12, 31, 0, 0, 0, "9999-12-31 00:00:00"},
                      PartsCase{"Month13", 2024, 13, 1, 0, 0, 0, nullptr},
                      PartsCase{"Month0", 2024, 0, 10, 0, 0, 0, nullptr},
                      PartsCase{"Day31OfFebruary", 2024, 2, 31, 0, 0, 0, nullptr},
                      PartsCase{"LeapDayOfACenturyYear", 1900, 2, 29, 0, 0, 0, nullptr},
                      PartsCase{"Day31OfApril", 2024, 4, 31, 0, 0, 0, nullptr},
                      PartsCase{"Day0", 2024, 5, 0, 0, 0, 0, nullptr},
                      PartsCase{"Hour24", 2024, 5, 1, 24, 0, 0, nullptr},
                      PartsCase{"Hour25", 2024, 5, 1, 25, 0, 0, nullptr},
                      PartsCase{"NegativeHour", 2024, 5, 1, -1, 0, 0, nullptr},
                      PartsCase{"Minute60", 2024, 5, 1, 0, 60, 0, nullptr},
                      PartsCase{"NegativeSecond", 2024, 5, 1, 0, 0, -1, nullptr},
                      PartsCase{"Year0", 0, 5, 1, 0, 0, 0, nullptr},
                      PartsCase{"Year10000", 10000, 1, 1, 0, 0, 0, nullptr},
                      PartsCase{"LeastInteger", INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, nullptr},
                      PartsCase{"GreatestInteger", INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, nullptr}),
    Testing::CaseName());
