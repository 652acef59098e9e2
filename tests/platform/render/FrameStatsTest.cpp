/*
 * Checks the frame time statistics and the overlay that displays them. Samples are added one by
 * one, then percentiles, mean and maximum are read back; the overlay is tested through its text
 * line and the mesh it builds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/FrameStats.h"
#include "platform/render/StatsOverlay.h"

namespace {

using namespace Engine;

struct PercentileCase {
    std::vector<float> samples;
    float percent;
    float expected;
};

class FrameStatsPercentile : public ::testing::TestWithParam<PercentileCase> {};

// The nearest rank is a sample itself, without interpolation: 50 percent of four samples is rank
// 2, so 4, 1, 3, 2 give 2 and not 2.5. Zero percent gives the smallest sample, and no samples give
// 0.
TEST_P(FrameStatsPercentile, IsTheNearestRank) {
    FrameStats stats;
    for (float s : GetParam().samples) stats.Add(s);
    EXPECT_FLOAT_EQ(stats.Percentile(GetParam().percent), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameStatsPercentile,
                         ::testing::Values(PercentileCase{{}, 50.0f, 0.0f}, PercentileCase{{3.0f}, 99.0f, 3.0f},
                                           PercentileCase{{5.0f, 1.0f, 3.0f}, 50.0f, 3.0f},
                                           PercentileCase{{4.0f, 1.0f, 3.0f, 2.0f}, 50.0f, 2.0f},
                                           PercentileCase{{4.0f, 1.0f, 3.0f, 2.0f}, 100.0f, 4.0f},
                                           PercentileCase{{4.0f, 1.0f, 3.0f, 2.0f}, 0.0f, 1.0f}),
                         [](const auto& info) {
                             // Test names must be unique. The cast drops decimals, so 99 and 99.9
                             // percent of equally many samples would clash.
                             return "P" + std::to_string(static_cast<int>(info.param.percent)) + "Of" +
                                    std::to_string(info.param.samples.size()) + "Samples";
                         });

TEST(FrameStats, NinetyNinthPercentileCatchesTheRareLongFrame) {
    FrameStats stats;
    for (int i = 0; i < 995; ++i) stats.Add(0.016f);
    for (int i = 0; i < 5; ++i) stats.Add(0.1f);
    EXPECT_FLOAT_EQ(stats.Median(), 0.016f);
    // Of 1000 samples, rank 990 is still among the 995 short ones, while 99.9 percent is rank 999,
    // a long one. The mean is (995 * 0.016 + 5 * 0.1) / 1000 = 0.01642.
    EXPECT_FLOAT_EQ(stats.Percentile(99.0f), 0.016f);
    EXPECT_FLOAT_EQ(stats.Percentile(99.9f), 0.1f);
    EXPECT_NEAR(stats.Mean(), 0.01642f, 1e-5f);
}

TEST(FrameStats, MaximumIsTheLongestFrameWhereverItCame) {
    FrameStats stats;
    EXPECT_EQ(stats.Max(), 0.0f);
    // The longest is neither first nor last, so its position cannot give the right answer by
    // chance.
    for (const float s : {0.016f, 0.041f, 0.017f, 0.016f}) stats.Add(s);
    EXPECT_FLOAT_EQ(stats.Max(), 0.041f);
}

TEST(StatsOverlay, ShowsTheLastSecondsRateAndTimes) {
    StatsOverlay overlay;
    EXPECT_EQ(overlay.Line(), "-- fps");
    for (int i = 0; i < 30; ++i) overlay.Record(0.1f, 0.05f);  // an old, slow stretch that falls out of the window
    // Two seconds of fast frames, enough to fill a window of one second; 1/60 s is shown as 16.7
    // ms.
    for (int i = 0; i < 120; ++i) overlay.Record(1.0f / 60.0f, 0.002f);
    EXPECT_EQ(overlay.Line(), "60 fps  16.7 ms  work 2.0 ms");
}

TEST(StatsOverlay, DrawsABandAtTheTopLeftCorner) {
    StatsOverlay overlay;
    overlay.Record(1.0f / 60.0f, 0.002f);
    const CanvasMesh& mesh = overlay.Build(1280);
    ASSERT_FALSE(mesh.batches.empty());
    ASSERT_GE(mesh.vertices.size(), 4u);
    EXPECT_EQ(mesh.batches[0].texture, nullptr);
    // The first four vertices are the untextured band; y grows upwards, so the top is near 1280.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_GT(mesh.vertices[i].position.y, 1200.0f);
        EXPECT_LT(mesh.vertices[i].position.x, 400.0f);
    }
}

}  // namespace
