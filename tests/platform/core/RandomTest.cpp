/*
 * Two kinds of promise about the generator are checked: exact outputs for a given seed, and limits
 * on where draws fall and how evenly they spread. Integer and float ranges include their minimum
 * and exclude their maximum, and an empty range gives the minimum. The generators are seeded with
 * constants, so even the statistical tolerances give the same verdict on each run. Draws advance
 * the state, so adding or reordering one changes the values after it.
 */
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <vector>

#include "tests/common/CaseName.h"

namespace Engine {
namespace {

TEST(RandomTest, SequenceIsFixedBySeedOnEveryMachine) {
    // Reference outputs of xoshiro256** seeded through splitmix64, computed outside this
    // code: a change here breaks every saved seed and replay.
    Random zero(0);
    EXPECT_EQ(zero.NextBits(), 0x99ec5f36cb75f2b4ull);
    EXPECT_EQ(zero.NextBits(), 0xbf6e1f784956452aull);
    EXPECT_EQ(zero.NextBits(), 0x1a5f849d4933e6e0ull);

    Random random(12345);
    std::vector<int> draws;
    // Pins the step from raw bits to a range as well: a different reduction in Range would change
    // these values even with NextBits intact.
    for (int i = 0; i < 5; ++i) draws.push_back(random.Range(0, 100));
    EXPECT_EQ(draws, (std::vector<int>{74, 13, 96, 4, 55}));
}

TEST(RandomTest, SameSeedRepeatsAndReseedingRestarts) {
    Random a(99);
    Random b(99);
    Random other(100);
    std::vector<std::uint64_t> first;
    int differing = 0;
    for (int i = 0; i < 100; ++i) {
        first.push_back(a.NextBits());
        EXPECT_EQ(b.NextBits(), first.back());
        // Adds one for each position where the two seeds disagree, so 100 means that no position
        // matched.
        differing += other.NextBits() != first.back();
    }
    EXPECT_EQ(differing, 100);

    a.Seed(99);
    for (std::uint64_t expected : first) ASSERT_EQ(a.NextBits(), expected);
}

// The half-open range [min, max).
struct RangeCase {
    const char* name;
    int min;
    int max;
};

class RandomIntRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RandomIntRange, StaysInBoundsAndReachesBothEnds) {
    const RangeCase& c = GetParam();
    Random random(1);
    bool sawMin = false;
    bool sawLast = false;
    // The widest range has ten values, so 2000 draws leave almost no chance of missing an end. In
    // the range from 7 to 8 both ends are the same value.
    for (int i = 0; i < 2000; ++i) {
        const int value = random.Range(c.min, c.max);
        ASSERT_GE(value, c.min);
        ASSERT_LT(value, c.max);
        sawMin |= value == c.min;
        sawLast |= value == c.max - 1;
    }
    EXPECT_TRUE(sawMin);
    EXPECT_TRUE(sawLast);
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomIntRange,
                         ::testing::Values(RangeCase{"ZeroToTen", 0, 10}, RangeCase{"AcrossZero", -5, 5},
                                           RangeCase{"OneValue", 7, 8}, RangeCase{"AllNegative", -3, -1},
                                           RangeCase{"EndingAtIntMax", INT_MAX - 2, INT_MAX},
                                           RangeCase{"StartingAtIntMin", INT_MIN, INT_MIN + 3}),
                         Testing::CaseName());

TEST(RandomTest, FullIntRangeStaysInBounds) {
    Random random(2);
    bool sawNegative = false;
    bool sawPositive = false;
    for (int i = 0; i < 2000; ++i) {
        // The span is 2^32 - 1, which does not fit in an int, so max - min must not be computed in
        // that type.
        const int value = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(value, INT_MAX);
        sawNegative |= value < 0;
        sawPositive |= value > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(RandomTest, IntRangeHasNoModuloBias) {
    // A span of 3 * 2^30: reducing a 32-bit draw modulo the span would make the lowest
    // third come up half of the time instead of a third.
    Random random(3);
    const int min = INT_MIN;
    const int lowThirdEnd = min + (1 << 30);
    // Worked out in 64 bits because 3 * 2^30 is 3221225472, too large for an int. Added to INT_MIN
    // it gives 2^30, which fits again.
    const int max = static_cast<int>(std::int64_t{min} + 3 * (std::int64_t{1} << 30));
    const int draws = 30'000;
    int low = 0;
    for (int i = 0; i < draws; ++i) low += random.Range(min, max) < lowThirdEnd;
    // The spread of a fair share over 30000 draws is about 0.003, so 0.02 leaves ample room while
    // still excluding one half.
    EXPECT_NEAR(static_cast<double>(low) / draws, 1.0 / 3.0, 0.02);

    std::array<int, 6> counts{};
    for (int i = 0; i < 60'000; ++i) ++counts[random.Range(0, 6)];
    // Each count has a standard deviation of about 91, so 500 is more than five of them.
    for (int count : counts) EXPECT_NEAR(count, 10'000, 500);
}

TEST(RandomTest, DegenerateRangesGiveTheMinimum) {
    Random random(4);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, -3), 5);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
    EXPECT_EQ(random.Range(2.5f, 1.0f), 2.5f);
    // Comparisons with NaN are false, so a guard written as max <= min would let this pair
    // through.
    EXPECT_EQ(random.Range(1.0f, std::nanf("")), 1.0f);
}

TEST(RandomTest, FloatsStayInHalfOpenRange) {
    Random random(5);
    double sum = 0;
    for (int i = 0; i < 10'000; ++i) {
        const float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LT(value, 1.0f);
        sum += value;

        const float ranged = random.Range(-2.0f, 3.0f);
        ASSERT_GE(ranged, -2.0f);
        ASSERT_LT(ranged, 3.0f);
    }
    EXPECT_NEAR(sum / 10'000, 0.5, 0.02);

    // A span of one float step: rounding must not produce the excluded upper bound.
    const float next = std::nextafter(1.0f, 2.0f);
    // The only float in this range is 1. Adding more than half a step to it rounds up to next, so
    // scaling a draw close to 1 would yield the bound without a correction.
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(random.Range(1.0f, next), 1.0f);
}

TEST(RandomTest, SharedCanBeSeededForReproducibleRuns) {
    Random::Shared().Seed(7);
    const std::uint64_t first = Random::Shared().NextBits();
    Random::Shared().Seed(7);
    EXPECT_EQ(Random::Shared().NextBits(), first);
    // A reseeded shared generator matches a fresh one, so draws made earlier elsewhere in the
    // process leave no trace.
    EXPECT_EQ(first, Random(7).NextBits());
}

}  // namespace
}  // namespace Engine
