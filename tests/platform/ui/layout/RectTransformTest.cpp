/*
 * Checks how anchors, pivot, offsets and size turn into a local rectangle, a local position and
 * world corners, and how these react to later changes. The fixture centres one panel on a canvas,
 * and the tests hang further elements under it. A table of cases covers the first placement; the
 * other tests change offsets, scale, rotation, sizes, transform position or parent and read the
 * result. Reads follow the setters directly, so the layout has to be current without a frame; only
 * the new screen size is given a Frame() first.
 */
#include <gtest/gtest.h>

#include "tests/common/CaseName.h"
#include "tests/platform/ui/UiFixture.h"

using namespace Engine;

namespace {

// The tolerance of a thousandth absorbs float rounding, and the label tells which of several
// comparisons in one test failed.
void ExpectNear(const Vec2& actual, const Vec2& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// Two opposite corners state the whole expectation because the rectangle is taken to be
// axis-aligned; the other two are put together from their coordinates. A turned element has to be
// compared corner by corner instead. The corners run clockwise from the bottom left.
void ExpectCorners(RectTransform& rect, const Vec2& lowerLeft, const Vec2& upperRight) {
    const auto corners = rect.WorldCorners();
    ExpectNear(Vec2(corners[0]), lowerLeft, "bottom-left corner");
    ExpectNear(Vec2(corners[1]), Vec2(lowerLeft.x, upperRight.y), "top-left corner");
    ExpectNear(Vec2(corners[2]), upperRight, "top-right corner");
    ExpectNear(Vec2(corners[3]), Vec2(upperRight.x, lowerLeft.y), "bottom-right corner");
}

// A 1080 x 1920 screen without scaling; a 400 x 300 panel centred on it, so
// the panel's rectangle is (-200, -150)..(200, 150) around the screen centre (540, 960).
class RectLayout : public Testing::UiFixture {
protected:
    SceneObject& canvas = MakeCanvas();
    // Has to stay below canvas: members are initialised in declaration order and this initialiser
    // uses it. The panel's world corners are (340, 810) and (740, 1110), from which the numbers in
    // the tests are counted.
    RectTransform& panel = MakeRect("Panel", canvas, Vec2(0.5f), Vec2(0.5f), Vec2(0), Vec2(400, 300));
};

// The cases are plain brace lists, so the member order is part of the table: swapping two Vec2
// members would still compile and mix up the values.
struct LayoutCase {
    const char* name;
    Vec2 anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot;
    Rect rect;  // in the element's own space
    // Offsets are measured from the anchors: offsetMin = anchoredPosition - pivot * sizeDelta,
    // offsetMax = offsetMin + sizeDelta. Position (0, -10), sizeDelta (-40, 60) and pivot (0.5, 1)
    // give (20, -70) and (-20, -10).
    Vec2 localPosition, offsetMin, offsetMax;
    // Screen centre + local position + rect: along the top edge the minimum is (540 + 0 - 180, 960
    // + 140 - 60) = (360, 1040).
    Vec2 worldMin, worldMax;
};

class RectLayoutOf : public RectLayout, public ::testing::WithParamInterface<LayoutCase> {};

}  // namespace

TEST_P(RectLayoutOf, RectanglesFollowAnchorsPivotAndSize) {
    const LayoutCase& c = GetParam();
    RectTransform& rect = MakeRect(c.name, panel.Object(), c.anchorMin, c.anchorMax, c.anchoredPosition, c.sizeDelta, c.pivot);
    const Rect r = rect.GetRect();
    ExpectNear(r.position, c.rect.position, "rect position");
    ExpectNear(r.size, c.rect.size, "rect size");
    ExpectNear(Vec2(rect.GetTransform().LocalPosition()), c.localPosition, "local position");
    ExpectNear(rect.OffsetMin(), c.offsetMin, "offset min");
    ExpectNear(rect.OffsetMax(), c.offsetMax, "offset max");
    // The position went in as an input; reading it back shows that deriving the other values has
    // not altered it.
    ExpectNear(rect.AnchoredPosition(), c.anchoredPosition, "anchored position");
    ExpectCorners(rect, c.worldMin, c.worldMax);
}

// Hand-computed: size = 400x300 * (max - min) + sizeDelta; rect = (-pivot * size, size);
// local = (-200, -150) + (400, 300) * lerp(min, max, pivot) + anchoredPosition.
INSTANTIATE_TEST_SUITE_P(
    Anchors, RectLayoutOf,
    ::testing::Values(
        LayoutCase{"PointAnchorAtTheCentre", {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {0.5f, 0.5f},
                   {-50, -25, 100, 50}, {10, 20}, {-40, -5}, {60, 45}, {500, 955}, {600, 1005}},
        LayoutCase{"PointAnchorAndPivotLowerLeft", {0, 0}, {0, 0}, {5, 5}, {100, 50}, {0, 0},
                   {0, 0, 100, 50}, {-195, -145}, {5, 5}, {105, 55}, {345, 815}, {445, 865}},
        LayoutCase{"PointAnchorAndPivotUpperRight", {1, 1}, {1, 1}, {-10, -10}, {80, 40}, {1, 1},
                   {-80, -40, 80, 40}, {190, 140}, {-90, -50}, {-10, -10}, {650, 1060}, {730, 1100}},
        LayoutCase{"StretchedOverTheParentWithInsets", {0, 0}, {1, 1}, {0, 0}, {-20, -40}, {0.5f, 0.5f},
                   {-190, -130, 380, 260}, {0, 0}, {10, 20}, {-10, -20}, {350, 830}, {730, 1090}},
        LayoutCase{"StretchedAlongTheTopEdge", {0, 1}, {1, 1}, {0, -10}, {-40, 60}, {0.5f, 1},
                   {-180, -60, 360, 60}, {0, 140}, {20, -70}, {-20, -10}, {360, 1040}, {720, 1100}},
        LayoutCase{"StretchedOverAQuarterPivotLowerLeft", {0.25f, 0}, {0.75f, 0.5f}, {10, 0}, {0, 0}, {0, 0},
                   {0, 0, 200, 150}, {-90, -150}, {10, 0}, {10, 0}, {450, 810}, {650, 960}}),
    Testing::CaseName());

TEST_F(RectLayout, OffsetsMoveOneEdgeEach) {
    RectTransform& rect = MakeRect("Stretched", panel.Object(), Vec2(0), Vec2(1), Vec2(0), Vec2(0));
    // The setter takes both components, so the current y is handed back to leave the bottom edge
    // alone.
    rect.SetOffsetMin({20, rect.OffsetMin().y});  // left inset 20
    ExpectCorners(rect, {360, 810}, {740, 1110});
    rect.SetOffsetMax({-30, rect.OffsetMax().y});  // right inset 30
    ExpectCorners(rect, {360, 810}, {710, 1110});
    rect.SetOffsetMax({rect.OffsetMax().x, -10});  // top inset 10
    rect.SetOffsetMin({rect.OffsetMin().x, 10});   // bottom inset 10
    ExpectCorners(rect, {360, 820}, {710, 1100});
    EXPECT_NEAR(rect.GetRect().Height(), 280.0f, 1e-3f) << "20 shorter than the anchor span";

    // Off-centre pivots move the anchored position by their share of the size change,
    // and the edges still land where they were put.
    RectTransform& offPivot = MakeRect("Off pivot", panel.Object(), Vec2(0), Vec2(1), Vec2(0), Vec2(0), {0.2f, 0.8f});
    offPivot.SetOffsetMin({20, 10});
    offPivot.SetOffsetMax({-30, -40});
    ExpectCorners(offPivot, {360, 820}, {710, 1070});
    // sizeDelta is (-30 - 20, -40 - 10) = (-50, -50), so the position is (20 - 50 * 0.2, 10 - 50 *
    // 0.8) = (10, -30).
    ExpectNear(offPivot.AnchoredPosition(), {10, -30}, "anchored position: offsetMin + sizeDelta * pivot");
    ExpectNear(offPivot.OffsetMin(), {20, 10}, "offset min read back");
    ExpectNear(offPivot.OffsetMax(), {-30, -40}, "offset max read back");

    // On point anchors the opposite corner stays where it was.
    RectTransform& corner = MakeRect("Corner", panel.Object(), Vec2(1), Vec2(1), Vec2(-10, -10), Vec2(80, 40), Vec2(1));
    // The anchor is the panel's corner (740, 1110), so the lower-left corner goes from (650, 1060)
    // to (640, 1050) and the size grows from 80 x 40 to 90 x 50.
    corner.SetOffsetMin({-100, -60});
    ExpectCorners(corner, {640, 1050}, {730, 1100});
}

TEST_F(RectLayout, WorldCornersIncludeScaleAndRotation) {
    RectTransform& rect = MakeRect("Element", panel.Object(), Vec2(0.5f), Vec2(0.5f), Vec2(10, 20), Vec2(100, 50));
    panel.SetLocalScale({2, 2, 1});
    // The parent's scale doubles the offset from the centre as well as the size: the element's
    // centre is (540 + 20, 960 + 40) and it measures 200 x 100.
    ExpectCorners(rect, {460, 950}, {660, 1050});

    panel.SetLocalScale({1, 1, 1});
    rect.SetLocalEulerAngles({0, 0, 90});  // counter-clockwise about the pivot at (550, 980)
    const auto corners = rect.WorldCorners();
    // The corner lies (-50, -25) from the pivot; a quarter turn maps (x, y) to (-y, x), giving
    // (25, -50) and so (575, 930).
    ExpectNear(Vec2(corners[0]), {575, 930}, "bottom-left corner turned");
    ExpectNear(Vec2(corners[2]), {525, 1030}, "top-right corner turned");
    EXPECT_TRUE(rect.ContainsScreenPoint({570, 1020})) << "inside the turned rectangle only";
    EXPECT_FALSE(rect.ContainsScreenPoint({590, 990})) << "inside the unturned rectangle only";
}

TEST_F(RectLayout, NestedElementsFollowTheirParentsAndTheScreen) {
    RectTransform& child = MakeRect("Child", panel.Object(), Vec2(0), Vec2(1), Vec2(0), Vec2(-20, -20));
    RectTransform& grandchild = MakeRect("Grandchild", child.Object(), Vec2(1, 0), Vec2(1, 0), Vec2(0), Vec2(10, 10), Vec2(1, 0));
    ExpectCorners(grandchild, {720, 820}, {730, 830});

    panel.SetSizeDelta({600, 500});
    // The child stretches with the panel, now (240, 710)..(840, 1210), and keeps its inset of 10
    // on each side. The grandchild below keeps its size and only follows the child's lower-right
    // corner.
    ExpectCorners(child, {250, 720}, {830, 1200});
    ExpectCorners(grandchild, {820, 720}, {830, 730});

    // The canvas follows a new screen size on the next frame; the centred panel moves with it.
    screen.SetSize(720, 1280);
    Frame();
    ExpectCorners(child, {70, 400}, {650, 880});
}

TEST_F(RectLayout, DirectTransformMovesBecomeTheAnchoredPosition) {
    RectTransform& probe = MakeRect("Probe", panel.Object(), Vec2(0.5f), Vec2(0.5f), Vec2(0), Vec2(10, 10));
    // The world position is that of the pivot, and the parent's centre anchor is at (540, 960), so
    // the move is taken over as (160, 40).
    probe.GetTransform().SetPosition({700, 1000, 0});
    ExpectNear(probe.AnchoredPosition(), {160, 40}, "after a move in screen pixels");

    // Resizing the parent keeps the adopted position relative to the centre anchor.
    panel.SetSizeDelta({800, 800});
    ExpectNear(Vec2(probe.GetTransform().Position()), {700, 1000}, "world position after the parent resized");

    // Re-parenting that keeps the world placement measures from the new parent;
    // re-parenting that keeps the local placement keeps the layout values.
    RectTransform& corner = MakeRect("Corner", canvas, Vec2(0), Vec2(0), Vec2(100, 100), Vec2(50, 50), Vec2(0));
    probe.GetTransform().SetParent(&corner.GetTransform(), true);
    // The new parent spans (100, 100)..(150, 150) with its centre at (125, 125): 700 - 125 = 575
    // and 1000 - 125 = 875.
    ExpectNear(probe.AnchoredPosition(), {575, 875}, "relative to the new parent's centre anchor");
    probe.GetTransform().SetParent(&panel.GetTransform(), false);
    ExpectNear(probe.AnchoredPosition(), {575, 875}, "kept when the local placement is kept");
    // The anchored position decides, measured from the panel's centre; the 5 is half the element's
    // size.
    ExpectNear(Vec2(probe.WorldCorners()[0]), {540 + 575 - 5, 960 + 875 - 5}, "placed again under the panel");
}
