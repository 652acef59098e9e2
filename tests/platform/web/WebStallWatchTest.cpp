#include "platform/web/WebStallWatch.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "tests/common/CaseName.h"

namespace {

using Engine::WebSettings;
using Engine::WebStallWatch;

/// What happens to a transfer started at 0 s: when its response comes (or
/// never, < 0), the body bytes it has at each check, and which check (its
/// index; -1 for none) must find it stalled with the given words.
struct StallCase {
    const char* name;
    double respondedAt;
    std::vector<std::pair<double, std::size_t>> checks;
    int stalledAt;
    const char* words;
};

class StallRules : public ::testing::TestWithParam<StallCase> {};

TEST_P(StallRules, FollowTheConnectAndLowSpeedLimits) {
    const StallCase& c = GetParam();
    WebSettings settings;  // 15 s to answer; at least 64 bytes/s over 20 s spans
    WebStallWatch watch;
    watch.Start(settings, 0.0);
    int stalled = -1;
    std::string problem;
    for (std::size_t i = 0; i < c.checks.size() && stalled < 0; ++i) {
        const auto [now, bytes] = c.checks[i];
        watch.Received(bytes);
        if (c.respondedAt >= 0.0 && now >= c.respondedAt) watch.Responded(c.respondedAt);
        problem = watch.Problem(now);
        if (!problem.empty()) stalled = static_cast<int>(i);
    }
    EXPECT_EQ(stalled, c.stalledAt) << c.name << ": " << problem;
    if (c.stalledAt >= 0) {
        EXPECT_NE(problem.find(c.words), std::string::npos) << problem;
    }
}

INSTANTIATE_TEST_SUITE_P(
    WebStallWatch, StallRules,
    ::testing::Values(
        StallCase{"NoAnswerFailsAtTheConnectLimit", -1.0, {{14.9, 0}, {15.0, 0}}, 1, "no response within 15 s"},
        StallCase{"AnAnswerInTimeKeepsItGoing", 14.0, {{14.5, 0}, {16.0, 0}, {30.0, 2000}}, -1, ""},
        // 1,280 bytes (64 bytes/s for 20 s) are needed per span from the answer on.
        StallCase{"ABodySlowerThanTheLimitOverASpanFails", 1.0, {{10.0, 500}, {21.0, 1279}}, 1,
                  "slower than 64 bytes/s for 20 s"},
        StallCase{"ABodyAtTheLimitGoesOn", 1.0, {{21.0, 1280}, {40.0, 1300}}, -1, ""},
        StallCase{"EachSpanCountsItsOwnBytes", 1.0, {{21.0, 5000}, {41.0, 6000}}, 1, "slower than"},
        StallCase{"ALateAnswerStartsTheFirstSpan", 10.0, {{29.0, 0}, {30.0, 1280}}, -1, ""}),
    Testing::CaseName());

}  // namespace
