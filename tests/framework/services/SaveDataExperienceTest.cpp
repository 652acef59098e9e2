/*
 * Checks how SaveDataManager turns experience into ranks, up to the limits of a 32-bit saved
 * value. Starting values go straight into the fixture's store, the static functions run on them,
 * and the outcome is read back together with the number of warnings logged. One table drives
 * sequences of TakeExp, a second the total of a single rank. The two plain tests cover reading
 * without taking, and the interval and in-game formulas at extreme ranks.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/services/SaveDataManager.h"
#include "tests/common/CaseName.h"
#include "tests/framework/services/ServicesFixture.h"

using namespace Engine;
using Quorvel::Standard::SaveDataManager;

namespace {

using S = SaveDataManager;

// T(13106), the total of the highest rank a 32-bit Exp completes.
constexpr std::int64_t kTotalBelowTheTop = 2'147'254'275;

class Experience : public Testing::ServicesFixture {};

// Saved values (none: nothing saved), the experience taken in turn, and what follows.
struct TakeCase {
    const char* name;
    // Saved values are written past the setters, so a test can plant damaged ones. An empty
    // optional leaves its key absent, and the defaults of 0 experience and rank 1 apply.
    std::optional<int> savedExp;
    std::optional<int> savedRank;
    std::vector<int> takes;
    int exp;
    int rank;
    // The experience less the total of the rank below: 100 at rank 3 gives 100 - 75 = 25. It is
    // negative when the rank is higher than the experience earns.
    std::int64_t inRank;  // GetCurMainRankExp afterwards
    int warnings;
};
class ExperienceTaken : public Experience, public ::testing::WithParamInterface<TakeCase> {};

struct TotalCase {
    const char* name;
    int rank;
    // 64 bits, because the top rank's total of 2'147'581'950 is above INT_MAX.
    std::int64_t total;
    int warnings;
};
class ExperienceTotal : public Experience, public ::testing::WithParamInterface<TotalCase> {};

}  // namespace

// One take can climb several ranks: 160 reaches the totals 25, 75 and 150 but not 250, so rank 1
// becomes rank 4.
TEST_P(ExperienceTaken, RaisesTheRankWhileTheExperienceReachesItsTotal) {
    const TakeCase& c = GetParam();
    if (c.savedExp) store.Store().SetInt("Exp", *c.savedExp);
    if (c.savedRank) store.Store().SetInt("MainRank", *c.savedRank);
    for (const int take : c.takes) S::TakeExp(take);
    EXPECT_EQ(S::Exp(), c.exp);
    EXPECT_EQ(S::MainRank(), c.rank);
    EXPECT_EQ(S::GetCurMainRankExp(), c.inRank);
    // Counted after GetCurMainRankExp on purpose: had TakeExp not stored the corrected rank, that
    // read would warn a second time.
    EXPECT_EQ(log.Count(LogLevel::Warning), c.warnings);
}

// Sums beyond int are clamped with one warning: 2'000'000'000 + 500'000'000 ends at INT_MAX. A
// first take of INT_MAX fits exactly and warns of nothing; it leaves 229'372 within the top rank.
INSTANTIATE_TEST_SUITE_P(
    Takes, ExperienceTaken,
    ::testing::Values(
        TakeCase{"HundredOnAFreshDevice", std::nullopt, std::nullopt, {100}, 100, 3, 25, 0},
        TakeCase{"OneShortOfTheFirstRank", std::nullopt, std::nullopt, {24}, 24, 1, 24, 0},
        TakeCase{"ThenTheLastPoint", std::nullopt, std::nullopt, {24, 1}, 25, 2, 0, 0},
        TakeCase{"ExactlyTwoRanks", std::nullopt, std::nullopt, {75}, 75, 3, 0, 0},
        TakeCase{"InSmallSteps", std::nullopt, std::nullopt, {40, 40, 40, 40}, 160, 4, 10, 0},
        TakeCase{"TakingAwayLowersNoRank", 100, 3, {-60}, 40, 3, -35, 0},
        // 32 bits would overflow here and the rank loop would never end.
        TakeCase{"TheLargestTake", std::nullopt, std::nullopt, {INT_MAX}, INT_MAX, S::MaxMainRank,
                 INT_MAX - kTotalBelowTheTop, 0},
        TakeCase{"TheLargestTakeTwice", std::nullopt, std::nullopt, {INT_MAX, INT_MAX}, INT_MAX, S::MaxMainRank,
                 INT_MAX - kTotalBelowTheTop, 1},
        TakeCase{"SaturatesAtTheTop", 2'000'000'000, S::MaxMainRank, {500'000'000}, INT_MAX, S::MaxMainRank,
                 INT_MAX - kTotalBelowTheTop, 1},
        TakeCase{"SaturatesAtTheBottom", INT_MIN + 10, 1, {-100}, INT_MIN, 1, INT_MIN, 1},
        // A damaged saved rank counts as the nearest rank and is stored so.
        TakeCase{"SavedRankZero", 0, 0, {30}, 30, 2, 5, 1},
        TakeCase{"SavedRankNegative", 0, -5, {0}, 0, 1, 0, 1},
        TakeCase{"SavedRankHuge", 0, INT_MAX, {1}, 1, S::MaxMainRank, 1 - kTotalBelowTheTop, 1}),
    Testing::CaseName());

// Unlike TakeExp, a read corrects the rank only for its own result, so each of the three reads
// warns again. Ranks 0 and INT_MIN count as 1, below which the total is 0, and 10 - 0 = 10.
TEST_F(Experience, ADamagedSavedRankIsReadAsTheNearestRankWithoutTakingAny) {
    store.Store().SetInt("Exp", 10);
    store.Store().SetInt("MainRank", 0);
    EXPECT_EQ(S::GetCurMainRankExp(), 10);
    store.Store().SetInt("MainRank", INT_MIN);
    EXPECT_EQ(S::GetCurMainRankExp(), 10);
    store.Store().SetInt("MainRank", INT_MAX);
    EXPECT_EQ(S::GetCurMainRankExp(), 10 - kTotalBelowTheTop);
    EXPECT_EQ(S::MainRank(), INT_MAX) << "reading changes nothing saved";
    EXPECT_EQ(log.Count(LogLevel::Warning, "the saved MainRank"), 3);
}

// The total is 25 * n * (n + 1) / 2, so rank 4 gives 25 * 10 = 250. Ranks outside the range are
// clamped with a warning.
TEST_P(ExperienceTotal, IsTwentyFiveTimesTheTriangularNumber) {
    const TotalCase& c = GetParam();
    EXPECT_EQ(S::GetTotalMainRankExp(c.rank), c.total);
    EXPECT_EQ(log.Count(LogLevel::Warning), c.warnings);
}

INSTANTIATE_TEST_SUITE_P(Ranks, ExperienceTotal,
                         ::testing::Values(TotalCase{"Rank0", 0, 0, 0}, TotalCase{"Rank1", 1, 25, 0},
                                           TotalCase{"Rank2", 2, 75, 0}, TotalCase{"Rank3", 3, 150, 0},
                                           TotalCase{"Rank4", 4, 250, 0},
                                           TotalCase{"BelowTheTop", S::MaxMainRank - 1, kTotalBelowTheTop, 0},
                                           TotalCase{"TheTop", S::MaxMainRank, 2'147'581'950, 0},
                                           TotalCase{"NegativeCountsAsZero", -1, 0, 1},
                                           TotalCase{"HugeCountsAsTheTop", INT_MAX, 2'147'581'950, 1}),
                         Testing::CaseName());

// The interval is 25 * n and the in-game value 55 - 5 * n, which passes zero at rank 11 and is not
// clamped there. The expected values are computed in 64 bits too, since an int product would
// overflow in the test itself.
TEST_F(Experience, RankIntervalsAndInGameRanksNeverOverflow) {
    EXPECT_EQ(S::GetMainRankExpInterval(3), 75);
    EXPECT_EQ(S::GetMainRankExpInterval(INT_MAX), std::int64_t{25} * INT_MAX);
    EXPECT_EQ(S::GetIngameRankExp(1), 50);
    EXPECT_EQ(S::GetIngameRankExp(11), 0);
    EXPECT_EQ(S::GetIngameRankExp(12), -5);
    EXPECT_EQ(S::GetIngameRankExp(INT_MIN), 55 - std::int64_t{5} * INT_MIN);
}
