/*
 * Checks where box blurring moves the weight of an alpha mask. The parameterised cases blur a
 * single point and compare the pixels of the whole mask with the square the passes can reach,
 * while two plain tests cover blurs that change nothing and a mask filled up to its border. Each
 * test builds its own mask, so no state passes between them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/graphics/paint/AlphaMask.h"
#include "tests/common/CaseName.h"

using namespace Engine;

namespace {

struct BlurCase {
    const char* name;
    int radius;
    int passes;
};

class AlphaMaskBlur : public ::testing::TestWithParam<BlurCase> {};

}  // namespace

TEST_P(AlphaMaskBlur, SpreadsAPointOverTheBoxesAndKeepsItsWeight) {
    const BlurCase& c = GetParam();
    AlphaMask mask(41, 33);
    mask.Set(17, 14, 1.0f);
    mask.BoxBlur(c.radius, c.passes);
    // Each pass widens the spot by 2 * radius pixels.
    const int reach = c.radius * c.passes;
    float sum = 0.0f;
    float highest = 0.0f;
    for (int y = 0; y < mask.Height(); ++y) {
        for (int x = 0; x < mask.Width(); ++x) {
            const float value = mask.At(x, y);
            sum += value;
            highest = std::max(highest, value);
            // Three passes of radius 2 reach 6 pixels, so columns 11 to 23 and rows 8 to 20 must
            // be lit and nothing else.
            const bool within = std::abs(x - 17) <= reach && std::abs(y - 14) <= reach;
            EXPECT_EQ(value > 0.0f, within) << x << ", " << y;
        }
    }
    // Even the largest reach, 10, ends inside the mask, so no weight is lost over the border.
    EXPECT_NEAR(sum, 1.0f, 1e-4f);
    EXPECT_NEAR(mask.At(17 - reach, 14), mask.At(17 + reach, 14), 1e-8f) << "symmetric";
    EXPECT_NEAR(mask.At(17, 14 - 2), mask.At(17, 14 + 2), 1e-8f);
    EXPECT_EQ(mask.At(17, 14), highest) << "highest in the middle";
}

INSTANTIATE_TEST_SUITE_P(Boxes, AlphaMaskBlur,
                         ::testing::Values(BlurCase{"OnePassOfThree", 3, 1}, BlurCase{"ThreePassesOfTwo", 2, 3},
                                           BlurCase{"TwoPassesOfFive", 5, 2}),
                         Testing::CaseName());

TEST(AlphaMask, AZeroRadiusOrNoPassLeavesTheMask) {
    for (const auto& [radius, passes] : {std::pair{0, 3}, std::pair{4, 0}}) {
        AlphaMask mask(5, 4);
        mask.Set(2, 1, 0.7f);
        mask.BoxBlur(radius, passes);
        EXPECT_FLOAT_EQ(mask.At(2, 1), 0.7f);
        EXPECT_FLOAT_EQ(mask.At(3, 1), 0.0f);
    }
}

TEST(AlphaMask, AFullMaskFadesOnlyAtItsBorder) {
    // Beyond the mask counts as empty: the middle of a full mask stays full.
    AlphaMask mask(20, 20);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) mask.Set(x, y, 1.0f);
    }
    mask.BoxBlur(2, 3);
    EXPECT_NEAR(mask.At(10, 10), 1.0f, 1e-5f);
    // One pass of radius 2 leaves 3 / 5 at the edge, and two more lower it to 0.48 and about 0.41.
    EXPECT_LT(mask.At(0, 10), 0.7f);
    EXPECT_LT(mask.At(0, 0), mask.At(0, 10));
}
