/*
 * Tests the RectExtensions helpers that stretch a rectangle over its parent or move a single edge.
 * The children are placed under a parent of known size, changed by one helper or a chain of them,
 * and then compared through their anchors, offsets and corners. Starting layouts are deliberately
 * uneven, so that a helper which leaves an old value behind or touches a neighbouring edge gives a
 * different result.
 */
#include <gtest/gtest.h>

#include "framework/ui/RectExtensions.h"
#include "tests/common/CaseName.h"
#include "tests/framework/ui/StandardUiFixture.h"

using namespace Engine;
using Quorvel::Standard::RectExtensions;

namespace {

// Compares with a tolerance of 0.001 per axis, because the offsets are worked out in floats from
// anchors, size and pivot. The text names the compared property in a failure.
void ExpectVec2(const Vec2& actual, const Vec2& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// A 400 x 300 parent element on the canvas, off its centre.
class RectEdges : public Testing::StandardUiFixture {
protected:
    // The canvas must be declared before the parent: members are initialised in order of
    // declaration, and the parent is created under the canvas.
    SceneObject& canvas = MakeCanvas();
    RectTransform& parent = MakeRect("Parent", canvas, Vec2(0.5f), Vec2(0.5f), Vec2(37, -21), Vec2(400, 300));
};

// A layout to start from. Each case has to end in the same full-screen rectangle, with its own
// pivot as the one value that survives.
struct StartCase {
    const char* name;
    Vec2 anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot;
    Vec3 scale;
};
class SetFullScreenFrom : public RectEdges, public ::testing::WithParamInterface<StartCase> {};

// Each edge operation with its value and the corner offsets it leaves, from a
// rectangle inset (12, 18) at the lower left and (-7, -25) at the upper right.
struct EdgeCase {
    const char* name;
    // A pointer to the helper under test, which lets one test body serve the four edges.
    RectTransform& (*operation)(RectTransform&, float);
    float value;
    // Offsets are measured from the anchors toward the upper right, so insets at the right and top
    // are stored negated: Right with 20 leaves offsetMax.x at -20, while Left with 20 leaves
    // offsetMin.x at 20.
    Vec2 offsetMin, offsetMax;
};
class EdgeOperation : public RectEdges, public ::testing::WithParamInterface<EdgeCase> {};

}  // namespace

TEST_P(SetFullScreenFrom, CoversItsParentExactly) {
    const StartCase& c = GetParam();
    RectTransform& rt =
        MakeRect("Child", parent.Object(), c.anchorMin, c.anchorMax, c.anchoredPosition, c.sizeDelta, c.pivot);
    rt.SetLocalScale(c.scale);

    RectExtensions::SetFullScreen(rt);

    ExpectVec2(rt.AnchorMin(), Vec2(0.0f), "anchorMin");
    ExpectVec2(rt.AnchorMax(), Vec2(1.0f), "anchorMax");
    ExpectVec2(rt.OffsetMin(), Vec2(0.0f), "offsetMin");
    ExpectVec2(rt.OffsetMax(), Vec2(0.0f), "offsetMax");
    ExpectVec2(rt.AnchoredPosition(), Vec2(0.0f), "anchoredPosition");
    EXPECT_EQ(rt.LocalScale(), Vec3(1.0f));
    ExpectVec2(rt.Pivot(), c.pivot, "the pivot stays");
    // Corners are compared in world space as well, so that a leftover scale or position would show
    // even where the local values look right.
    const std::array<Vec3, 4> child = rt.WorldCorners(), covered = parent.WorldCorners();
    for (std::size_t i = 0; i < child.size(); ++i) {
        ExpectVec2(Vec2(child[i]), Vec2(covered[i]), "a corner lies on the parent's");
    }
}

// The cases cover anchors at a point, stretched anchors with insets, a flipped scale, and minimum
// anchors lying above the maximum ones.
INSTANTIATE_TEST_SUITE_P(
    RectExtensions, SetFullScreenFrom,
    ::testing::Values(StartCase{"PointAnchorsOffCentre", Vec2(0.2f, 0.8f), Vec2(0.2f, 0.8f), Vec2(-55, 31), Vec2(90, 40),
                                Vec2(0.5f), Vec3(1.0f)},
                      StartCase{"StretchedWithInsetsAndCornerPivot", Vec2(0.1f, 0.0f), Vec2(0.9f, 0.6f), Vec2(14, -9),
                                Vec2(-30, 22), Vec2(0.0f, 1.0f), Vec3(1.0f)},
                      StartCase{"ScaledAndFlipped", Vec2(0.0f), Vec2(1.0f), Vec2(8, 3), Vec2(-16, -6), Vec2(0.3f, 0.7f),
                                Vec3(2.5f, -0.5f, 3.0f)},
                      StartCase{"InvertedAnchors", Vec2(0.7f, 0.9f), Vec2(0.3f, 0.2f), Vec2(0, 0), Vec2(120, 80),
                                Vec2(1.0f, 0.0f), Vec3(0.25f)}),
    Testing::CaseName());

TEST_P(EdgeOperation, SetsOnlyItsOwnEdge) {
    const EdgeCase& c = GetParam();
    RectTransform& rt =
        MakeRect("Child", parent.Object(), Vec2(0.0f), Vec2(1.0f), Vec2(0.0f), Vec2(0.0f), Vec2(0.25f, 0.7f));
    // Four different insets and an off-centre pivot, so an edge that moves along with the one
    // being set cannot go unnoticed.
    rt.SetOffsetMin(Vec2(12, 18));
    rt.SetOffsetMax(Vec2(-7, -25));

    RectTransform& returned = c.operation(rt, c.value);

    EXPECT_EQ(&returned, &rt) << "returns the rectangle, for chaining";
    ExpectVec2(rt.OffsetMin(), c.offsetMin, "offsetMin");
    ExpectVec2(rt.OffsetMax(), c.offsetMax, "offsetMax");
}

// A negative value is passed on without clamping: Left with -15 puts the left edge 15 units
// outside the anchor.
INSTANTIATE_TEST_SUITE_P(RectExtensions, EdgeOperation,
                         ::testing::Values(EdgeCase{"Left", &RectExtensions::Left, 20, Vec2(20, 18), Vec2(-7, -25)},
                                           EdgeCase{"Right", &RectExtensions::Right, 20, Vec2(12, 18), Vec2(-20, -25)},
                                           EdgeCase{"Top", &RectExtensions::Top, 20, Vec2(12, 18), Vec2(-7, -20)},
                                           EdgeCase{"Bottom", &RectExtensions::Bottom, 20, Vec2(12, 20), Vec2(-7, -25)},
                                           EdgeCase{"NegativeLeftReachesBeyondTheAnchor", &RectExtensions::Left, -15,
                                                    Vec2(-15, 18), Vec2(-7, -25)}),
                         Testing::CaseName());

TEST_F(RectEdges, TopAndBottomInsetsTakeTheirSumOffTheAnchorSpan) {
    // Anchors over the middle half of the parent's height: a span of 150 units.
    RectTransform& rt = MakeRect("Child", parent.Object(), Vec2(0.0f, 0.25f), Vec2(1.0f, 0.75f), Vec2(3, 4), Vec2(-10, 6));

    // Each helper returns its rectangle, so the calls nest. The height starts at 150 + 6 = 156 and
    // ends at 150 - 10 - 10 = 130, since both vertical edges are replaced. The width stays 400 -
    // 10 = 390.
    RectExtensions::Bottom(RectExtensions::Top(rt, 10), 10);

    EXPECT_NEAR(rt.GetRect().size.y, 130.0f, 1e-3f);
    EXPECT_NEAR(rt.GetRect().size.x, 390.0f, 1e-3f) << "the width stays";
}
