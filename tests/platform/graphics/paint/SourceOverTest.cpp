/*
 * Checks how one straight-alpha colour is laid over another, first as a plain function and then
 * through a bitmap's blend with coverage. The table pairs a source and a destination with the
 * result worked out by hand. The bitmap test repeats the sum in 8-bit colours, where rounding
 * comes in.
 */
#include <gtest/gtest.h>

#include "platform/graphics/paint/Bitmap.h"
#include "platform/graphics/paint/SourceOver.h"
#include "tests/common/CaseName.h"

using namespace Engine;

namespace {

struct OverCase {
    const char* name;
    Color source;
    Color destination;
    Color expected;
};

class SourceOverCases : public ::testing::TestWithParam<OverCase> {};

// Compares with a small tolerance, since the results come from dividing by the combined alpha.
void ExpectColour(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

}  // namespace

TEST_P(SourceOverCases, WeighsStraightColoursByTheirAlpha) {
    const OverCase& c = GetParam();
    ExpectColour(SourceOver(c.source, c.destination), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, SourceOverCases,
    ::testing::Values(
        // Red keeps half of its own weight, blue half of what red lets through: 0.5 against 0.25.
        OverCase{"HalfOverHalf", {1, 0, 0, 0.5f}, {0, 0, 1, 0.5f}, {2.0f / 3.0f, 0, 1.0f / 3.0f, 0.75f}},
        OverCase{"QuarterOverOpaque", {0.2f, 0.6f, 1, 0.25f}, {1, 1, 0, 1}, {0.8f, 0.9f, 0.25f, 1}},
        OverCase{"OverClearKeepsTheSource", {0.3f, 0.7f, 0.1f, 0.4f}, {0, 0, 0, 0}, {0.3f, 0.7f, 0.1f, 0.4f}},
        OverCase{"OpaqueReplaces", {0.3f, 0.7f, 0.1f, 1}, {1, 0, 1, 0.6f}, {0.3f, 0.7f, 0.1f, 1}},
        OverCase{"ClearLeavesTheDestination", {1, 1, 1, 0}, {0.2f, 0.4f, 0.6f, 0.3f}, {0.2f, 0.4f, 0.6f, 0.3f}},
        OverCase{"ClearOverClearIsClear", {1, 1, 1, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}}),
    Testing::CaseName());

TEST(Bitmap, BlendScalesTheSourceByItsCoverage) {
    Bitmap bitmap(3, 2);
    bitmap.Set(2, 1, {0, 0, 255, 128});
    // The blue keeps about 0.2 and the alpha adds up to 0.8, or 204. Red is then 0.6 / 0.8 of 255,
    // about 191, and blue the remaining 64.
    bitmap.Blend(2, 1, {1, 0, 0, 1}, 0.6f);
    // Red weighs 0.6, the blue below 0.4 of its 128 / 255.
    EXPECT_EQ(bitmap.At(2, 1), (Color32{191, 0, 64, 204}));
    bitmap.Blend(0, 0, {0.2f, 0.4f, 0.6f, 0.8f}, 0.0f);
    EXPECT_EQ(bitmap.At(0, 0), (Color32{0, 0, 0, 0})) << "no coverage changes nothing";
}
