// The experience and rank scale of SaveDataManager, in 64-bit arithmetic: no
// saved value, however large, makes it overflow, loop for long or grow.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "framework/services/SaveDataManager.h"
#include "platform/core/Log.h"

namespace Quorvel::Standard {

using namespace Engine;

namespace {

constexpr std::int64_t kMostExp = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kLeastExp = std::numeric_limits<std::int32_t>::min();

constexpr std::int64_t TotalExp(std::int64_t rank) { return SaveDataManager::expInterval * rank * (rank + 1) / 2; }

static_assert(TotalExp(4) == 250);
static_assert(TotalExp(SaveDataManager::MaxMainRank - 1) <= kMostExp && TotalExp(SaveDataManager::MaxMainRank) > kMostExp,
              "MaxMainRank is the first rank whose total no 32-bit Exp reaches");

/// The saved rank `saved` within 1..MaxMainRank, with a warning when it was outside.
int ClampedRank(int saved) {
    const int rank = std::clamp(saved, 1, SaveDataManager::MaxMainRank);
    if (rank != saved) {
        Log::Warning("the saved MainRank ", saved, " is outside 1..", SaveDataManager::MaxMainRank, "; it counts as ", rank);
    }
    return rank;
}

}  // namespace

void SaveDataManager::TakeExp(int value) {
    const std::int64_t sum = std::int64_t{Exp()} + value;
    const std::int64_t exp = std::clamp(sum, kLeastExp, kMostExp);
    if (exp != sum) Log::Warning("TakeExp(", value, "): the experience stops at ", exp, " instead of ", sum);
    const int saved = MainRank();
    int rank = ClampedRank(saved);
    // Ends by MaxMainRank at the latest: its total is beyond every 32-bit exp.
    while (exp >= TotalExp(rank)) ++rank;
    if (rank != saved) SetMainRank(rank);
    SetExp(static_cast<int>(exp));
}

std::int64_t SaveDataManager::GetTotalMainRankExp(int mainRank) {
    const int rank = std::clamp(mainRank, 0, MaxMainRank);
    if (rank != mainRank) {
        Log::Warning("GetTotalMainRankExp(", mainRank, "): ranks run from 0 to ", MaxMainRank, "; counted as ", rank);
    }
    return TotalExp(rank);
}

std::int64_t SaveDataManager::GetMainRankExpInterval(int mainRank) { return std::int64_t{expInterval} * mainRank; }

std::int64_t SaveDataManager::GetCurMainRankExp() { return std::int64_t{Exp()} - TotalExp(ClampedRank(MainRank()) - 1); }

std::int64_t SaveDataManager::GetIngameRankExp(int ingameRank) { return 55 - std::int64_t{5} * ingameRank; }

}  // namespace Quorvel::Standard
