#include <gtest/gtest.h>

#include <functional>

#include "platform/graphics/paint/Bitmap.h"
#include "platform/graphics/paint/Painter.h"
#include "platform/graphics/paint/Shape.h"
#include "tests/common/CaseName.h"

using namespace Engine;

namespace {

// A shape with a point well inside it, one on its edge and one just outside
// (but inside its bounds, where a wrong sign or side would show).
struct CoverageCase {
    const char* name;
    std::function<Shape()> make;
    Vec2 inside;
    Vec2 edge;
    Vec2 outside;
};

class ShapeCoverage : public ::testing::TestWithParam<CoverageCase> {};

}  // namespace

TEST_P(ShapeCoverage, IsOneInsideHalfOnTheEdgeAndZeroOutside) {
    const CoverageCase& c = GetParam();
    const Shape shape = c.make();
    EXPECT_FLOAT_EQ(Painter::Coverage(shape, c.inside), 1.0f);
    EXPECT_NEAR(Painter::Coverage(shape, c.edge), 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(Painter::Coverage(shape, c.outside), 0.0f);
    // A pixel straddling the edge is partly covered, more so the further in.
    const Vec2 inwards = glm::normalize(c.inside - c.edge);
    EXPECT_GT(Painter::Coverage(shape, c.edge + 0.25f * inwards), Painter::Coverage(shape, c.edge));
    EXPECT_LT(Painter::Coverage(shape, c.edge - 0.25f * inwards), Painter::Coverage(shape, c.edge));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeCoverage,
    ::testing::Values(
        CoverageCase{"Circle", [] { return Shape::Circle({20, 12}, 7); }, {21, 13}, {27, 12}, {20, 3}},
        // Large enough for tiles of pixels wholly inside it.
        CoverageCase{"LargeCircle", [] { return Shape::Circle({19, 21}, 17); }, {19, 21}, {36, 21}, {38.5f, 21}},
        CoverageCase{"RoundedRectangleSide", [] { return Shape::RoundedRect({3, 5, 30, 14}, 5); }, {18, 12}, {18, 5}, {18, 3.5f}},
        CoverageCase{"RoundedRectangleCorner", [] { return Shape::RoundedRect({3, 5, 30, 14}, 5); }, {9, 11},
                     // On the corner's arc, 45 degrees round from its centre (8, 10).
                     Vec2(8.0f - 5.0f * 0.70710678f, 10.0f - 5.0f * 0.70710678f), {3.8f, 5.8f}},
        CoverageCase{"RingOuterEdge", [] { return Shape::Ring({16, 16}, 12, 6); }, {16, 25}, {28, 16}, {16, 29.5f}},
        CoverageCase{"RingInnerEdge", [] { return Shape::Ring({16, 16}, 12, 6); }, {16, 25}, {16, 22}, {16, 17}},
        // The notch between two tips lies inside the star's outer circle but not in the star.
        CoverageCase{"StarTip", [] { return Shape::Star({20, 20}, 5, 15, 6); }, {20, 15}, {20, 5}, {20, 3}},
        CoverageCase{"StarNotch", [] { return Shape::Star({20, 20}, 5, 15, 6); }, {20, 19},
                     // The notch between the tips up and up-right, 36 degrees clockwise from up.
                     Vec2(20.0f + 6.0f * 0.58778525f, 20.0f - 6.0f * 0.80901699f),
                     Vec2(20.0f + 9.0f * 0.58778525f, 20.0f - 9.0f * 0.80901699f)},
        CoverageCase{"ClockwiseTriangle", [] { return Shape::Polygon({{2, 2}, {30, 2}, {2, 30}}); }, {8, 8}, {16, 2}, {20, 20}},
        CoverageCase{"AnticlockwiseTriangle", [] { return Shape::Polygon({{2, 2}, {2, 30}, {30, 2}}); }, {8, 8}, {2, 16}, {20, 20}},
        CoverageCase{"SegmentSide", [] { return Shape::Segment({4, 10}, {28, 10}, 6); }, {16, 10}, {16, 13}, {16, 15}},
        CoverageCase{"SegmentRoundEnd", [] { return Shape::Segment({4, 10}, {28, 10}, 6); }, {27, 10}, {31, 10}, {32.5f, 10}},
        CoverageCase{"UnionOfTwoCircles", [] { return Shape::Circle({10, 10}, 5).Union(Shape::Circle({24, 10}, 5)); }, {24, 11},
                     {29, 10}, {17, 10}},
        CoverageCase{"CircleWithAHole", [] { return Shape::Circle({16, 16}, 12).Subtract(Shape::Circle({16, 16}, 4)); }, {16, 24},
                     {16, 20}, {16, 17}},
        CoverageCase{"OutlineInside", [] { return Shape::Circle({16, 16}, 12).Outline(3); }, {16, 5.5f}, {16, 4}, {16, 2.5f}},
        CoverageCase{"OutlineHollow", [] { return Shape::Circle({16, 16}, 12).Outline(3); }, {16, 5.5f}, {16, 7}, {16, 9}},
        CoverageCase{"RoundedGrowsTheShape", [] { return Shape::RoundedRect({10, 10, 12, 12}, 0).Rounded(3); }, {16, 8}, {16, 7},
                     {16, 5.5f}}),
    Testing::CaseName());

TEST_P(ShapeCoverage, FillPaintsEveryPixelItCovers) {
    // Painting looks only near the shape's bounds: too small bounds would cut it off.
    const Shape shape = GetParam().make();
    Bitmap bitmap(40, 40);
    Painter(bitmap).Fill(shape, Color(0.2f, 0.9f, 0.4f, 1.0f));
    int painted = 0;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            const float coverage = Painter::Coverage(shape, {x + 0.5f, y + 0.5f});
            ASSERT_NEAR(bitmap.At(x, y).a, 255.0f * coverage, 0.5f) << "pixel " << x << ", " << y;
            painted += coverage > 0.0f ? 1 : 0;
        }
    }
    EXPECT_GT(painted, 20);
}
