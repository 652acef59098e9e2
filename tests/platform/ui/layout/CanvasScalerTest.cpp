/*
 * Checks how a canvas scaler turns the screen size into a scale factor and how layouts follow it.
 * The parameterised test sets a screen, a mode and a way of matching, runs a frame, and compares
 * the scale, the canvas size and the screen corners with values worked out by hand. The other
 * tests place elements on the canvas and check that their sizes in units come out as the right
 * number of pixels, also when the screen changes or a canvas is nested.
 */
#include <gtest/gtest.h>

#include "platform/ui/layout/CanvasScaler.h"
#include "tests/common/CaseName.h"
#include "tests/platform/ui/UiFixture.h"

using namespace Engine;

namespace {

struct ScalerCase {
    const char* name;
    int screenWidth, screenHeight;
    ScaleMode mode;
    // Expand takes the smaller of the width and height ratios and Shrink the larger. On 1080 x
    // 2340 the ratios are 1.5 and 1.828125, so Expand gives 1.5 and Shrink 1.828125; on 1536 x
    // 2048 the height ratio, 1.6, is the smaller.
    ScreenMatchMode match;
    float matchWidthOrHeight;
    float scale;       // hand-computed canvas scale factor
    // For example 1080 / 1.828125 = 590.769 wide and 2340 / 1.828125 = 1280 high. These are
    // rounded, hence the wider tolerance in the test.
    Vec2 canvasSize;   // screen size / scale, in canvas units
};

class CanvasScaling : public Testing::UiFixture {
protected:
    // The references below depend on this order: the canvas object must exist first, and its
    // RectTransform comes with the Canvas component.
    SceneObject& canvasObject = MakeCanvas();
    Canvas& canvas = *canvasObject.GetComponent<Canvas>();
    CanvasScaler& scaler = *canvasObject.AddComponent<CanvasScaler>();
    RectTransform& canvasRect = *canvasObject.GetComponent<RectTransform>();
};

class CanvasScalingOf : public CanvasScaling, public ::testing::WithParamInterface<ScalerCase> {};

}  // namespace

TEST_P(CanvasScalingOf, ScalesFromTheReferenceResolution) {
    const ScalerCase& c = GetParam();
    screen.SetSize(c.screenWidth, c.screenHeight);
    scaler.SetUiScaleMode(c.mode);
    // Set in every case but meant to count only for ConstantPixelSize, where it gives 1080 / 2 =
    // 540 by 1170 units. In the other cases a scale of 2 would show that the mode was ignored.
    scaler.SetScaleFactor(2.0f);
    scaler.SetReferenceResolution({720, 1280});
    scaler.SetMatchMode(c.match);
    scaler.SetMatchWidthOrHeight(c.matchWidthOrHeight);
    Frame();

    EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-4f);
    EXPECT_NEAR(canvasRect.GetRect().Width(), c.canvasSize.x, 1e-2f);
    EXPECT_NEAR(canvasRect.GetRect().Height(), c.canvasSize.y, 1e-2f);
    // The scale is carried by the root's transform, which is how elements below it can stay in
    // canvas units.
    EXPECT_NEAR(canvasRect.LocalScale().x, c.scale, 1e-4f);
    // Whatever the scale, the canvas covers the screen exactly.
    const auto corners = canvasRect.WorldCorners();
    EXPECT_NEAR(corners[0].x, 0.0f, 1e-2f);
    EXPECT_NEAR(corners[0].y, 0.0f, 1e-2f);
    EXPECT_NEAR(corners[2].x, static_cast<float>(c.screenWidth), 1e-2f);
    EXPECT_NEAR(corners[2].y, static_cast<float>(c.screenHeight), 1e-2f);
}

// A 720 x 1280 reference. Matching the width (0) on 1080 x 2340 gives 1080 / 720 = 1.5
// and a canvas 1560 high; matching the height (1) gives 2340 / 1280 = 1.828125.
// Half way the logarithms are blended: sqrt(1.5 * 1.828125). On 1536 x 2048: 2.1333 and 1.6.
INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScalingOf,
    ::testing::Values(
        ScalerCase{"PhoneMatchingTheWidth", 1080, 2340,
                   ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0.0f, 1.5f, {720, 1560}},
        ScalerCase{"PhoneMatchingTheHeight", 1080, 2340,
                   ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 1.0f, 1.828125f, {590.769f, 1280}},
        ScalerCase{"PhoneHalfWay", 1080, 2340,
                   ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.655955f, {652.192f, 1413.08f}},
        ScalerCase{"TabletMatchingTheWidth", 1536, 2048,
                   ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0.0f, 2.133333f, {720, 960}},
        ScalerCase{"TabletMatchingTheHeight", 1536, 2048,
                   ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 1.0f, 1.6f, {960, 1280}},
        ScalerCase{"TabletHalfWay", 1536, 2048,
                   ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.847521f, {831.384f, 1108.51f}},
        ScalerCase{"PhoneExpand", 1080, 2340,
                   ScaleMode::ScaleWithScreenSize, ScreenMatchMode::Expand, 0.0f, 1.5f, {720, 1560}},
        ScalerCase{"PhoneShrink", 1080, 2340,
                   ScaleMode::ScaleWithScreenSize, ScreenMatchMode::Shrink, 0.0f, 1.828125f, {590.769f, 1280}},
        ScalerCase{"TabletExpand", 1536, 2048,
                   ScaleMode::ScaleWithScreenSize, ScreenMatchMode::Expand, 0.0f, 1.6f, {960, 1280}},
        ScalerCase{"ConstantPixelSize", 1080, 2340,
                   ScaleMode::ConstantPixelSize, ScreenMatchMode::MatchWidthOrHeight, 0.0f, 2.0f, {540, 1170}}),
    Testing::CaseName());

// The button hangs from the top centre by its own top edge and the bar stretches along the bottom,
// so one follows the screen's height and the other its width.
TEST_F(CanvasScaling, ElementsKeepCanvasUnitsOnEveryScreen) {
    scaler.SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({720, 1280});
    // A 100 x 100 button 50 units from the top edge, and a bar along the bottom.
    RectTransform& button = MakeRect("Button", canvasObject, {0.5f, 1}, {0.5f, 1}, {0, -50}, {100, 100}, {0.5f, 1});
    RectTransform& bar = MakeRect("Bar", canvasObject, {0, 0}, {1, 0}, {0, 0}, {0, 80}, {0.5f, 0});

    screen.SetSize(1080, 2340);
    Frame();
    auto corners = button.WorldCorners();
    // The scale is 1080 / 720 = 1.5, so the gap of 50 units is 75 pixels and the top edge is at
    // 2265.
    EXPECT_NEAR(corners[2].y, 2340 - 50 * 1.5f, 1e-2f);
    EXPECT_NEAR(corners[2].x - corners[0].x, 150.0f, 1e-2f);
    EXPECT_NEAR(bar.WorldCorners()[2].x, 1080.0f, 1e-2f);
    // 80 units x 1.5, measured from the bottom edge of the screen.
    EXPECT_NEAR(bar.WorldCorners()[2].y, 120.0f, 1e-2f);

    // A new screen size is followed on the next frame, or at once when asked.
    screen.SetSize(1536, 2048);
    // No frame runs after the change of size, so this call alone must update both the scale and
    // the layout.
    Canvas::ForceUpdateCanvases();
    corners = button.WorldCorners();
    // The scale is now 1536 / 720 = 2.1333, which puts the edge about 106.67 pixels below the top,
    // at 1941.33.
    EXPECT_NEAR(corners[2].y, 2048 - 50 * 1536.0f / 720.0f, 1e-2f);
    EXPECT_NEAR(bar.WorldCorners()[2].x, 1536.0f, 1e-2f);
}

// Only the root has a scaler. The nested canvas reports the root's factor, but for the inner
// element it is the nearest canvas, so that is the one Of must return.
TEST_F(CanvasScaling, NestedCanvasesShareTheRootScale) {
    scaler.SetUiScaleMode(ScaleMode::ConstantPixelSize);
    scaler.SetScaleFactor(3.0f);
    RectTransform& panel = MakeRect("Panel", canvasObject, Vec2(0.5f), Vec2(0.5f), Vec2(0), Vec2(100, 100));
    Canvas& nested = *panel.Object().AddComponent<Canvas>();
    // Stretched over the 100-unit panel, so its width on screen is 100 x 3 = 300 pixels; it would
    // be 1080 if the nested canvas covered the screen.
    RectTransform& inner = MakeRect("Inner", panel.Object(), Vec2(0), Vec2(1), Vec2(0), Vec2(0));
    Frame();

    EXPECT_TRUE(canvas.IsRootCanvas());
    EXPECT_FALSE(nested.IsRootCanvas());
    EXPECT_EQ(nested.RootCanvas(), &canvas);
    EXPECT_EQ(Canvas::Of(inner.Object()), &nested);
    EXPECT_FLOAT_EQ(nested.ScaleFactor(), 3.0f);
    // The nested canvas keeps its own layout instead of covering the screen.
    EXPECT_NEAR(inner.WorldCorners()[2].x - inner.WorldCorners()[0].x, 300.0f, 1e-3f);
}
