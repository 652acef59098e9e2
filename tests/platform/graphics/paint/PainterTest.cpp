/*
 * Checks what fills, shadows, regions and gradients leave in a bitmap. Shapes are painted into
 * fresh bitmaps, which are then read pixel by pixel or summed up along one row or column.
 * Coordinates run right and down from the top-left corner, with pixel centres at halves, and the
 * expected values follow from that. The last two tests evaluate brushes directly, without
 * painting.
 */
#include <gtest/gtest.h>

#include "platform/graphics/paint/Painter.h"

using namespace Engine;

namespace {

// Opaque, so that a pixel's alpha after a fill on a clear bitmap shows the shape's coverage alone.
constexpr Color Ink{0.1f, 0.3f, 0.8f, 1.0f};
// Gradients hold their colours at 256 points: within one step of the exact blend.
constexpr float Step = 1.0f / 255.0f;

/// Where the alpha of a row or a column of pixels lies.
struct Profile {
    float centre = 0.0f;  ///< the alpha-weighted mean position
    int partial = 0;      ///< pixels neither clear nor opaque
    int touched = 0;      ///< pixels not clear
};

// Sums up one column, weighing each pixel's centre by its alpha: opaque rows 16 to 39 give a
// centre of 28.
Profile Column(const Bitmap& bitmap, int x) {
    Profile p;
    float weight = 0.0f;
    for (int y = 0; y < bitmap.Height(); ++y) {
        const int a = bitmap.At(x, y).a;
        p.centre += static_cast<float>(a) * (y + 0.5f);
        weight += static_cast<float>(a);
        p.partial += a > 0 && a < 255 ? 1 : 0;
        p.touched += a > 0 ? 1 : 0;
    }
    // The column must hold at least one visible pixel, or this divides zero by zero.
    p.centre /= weight;
    return p;
}

// Does the same along one row, with the same need for a visible pixel.
Profile Row(const Bitmap& bitmap, int y) {
    Profile p;
    float weight = 0.0f;
    for (int x = 0; x < bitmap.Width(); ++x) {
        const int a = bitmap.At(x, y).a;
        p.centre += static_cast<float>(a) * (x + 0.5f);
        weight += static_cast<float>(a);
        p.partial += a > 0 && a < 255 ? 1 : 0;
        p.touched += a > 0 ? 1 : 0;
    }
    p.centre /= weight;
    return p;
}

}  // namespace

TEST(Painter, RoundedRectangleCornersAreClearAndItsEdgesOpaque) {
    Bitmap bitmap(48, 32);
    Painter(bitmap).Fill(Shape::RoundedRect({4, 3, 40, 24}, 10), Ink);
    EXPECT_EQ(bitmap.At(4, 3).a, 0) << "the corner pixel lies outside the rounding";
    // The rectangle ends at x = 44 and y = 27, so its last pixel is 43, 26.
    EXPECT_EQ(bitmap.At(43, 26).a, 0) << "so does the opposite one";
    EXPECT_EQ(bitmap.At(24, 3).a, 255) << "the middle of the top edge";
    EXPECT_EQ(bitmap.At(4, 15).a, 255) << "the middle of the left edge";
    EXPECT_EQ(bitmap.At(24, 2).a, 0) << "just above the top edge";
    EXPECT_EQ(bitmap.At(24, 15), Ink.ToColor32());
    // The pixel's centre, 5.5, 7.5, is about 10.12 from the corner's centre at 14, 13. That is
    // just beyond the radius of 10, so the arc covers part of the pixel.
    const int arc = bitmap.At(5, 7).a;  // a pixel the corner's arc crosses
    EXPECT_GT(arc, 0);
    EXPECT_LT(arc, 255);
}

TEST(Painter, ShadowIsMovedByItsOffsetAndSofterThanTheShape) {
    const Shape square = Shape::RoundedRect({20, 16, 24, 24}, 0);
    Bitmap shape(64, 64);
    Painter(shape).Fill(square, Ink);
    Bitmap shadow(64, 64);
    Painter(shadow).DropShadow(square, 3, 6, 2, Color(0, 0, 0, 0.5f));

    const Profile shapeDown = Column(shape, 32);
    // The square's middle is at 32, 28. Moving the sampled column and row along with the offset
    // cuts the shadow where the shape was cut, through its middle.
    const Profile shadowDown = Column(shadow, 32 + 3);
    EXPECT_NEAR(shadowDown.centre - shapeDown.centre, 6.0f, 0.05f);
    const Profile shapeAcross = Row(shape, 28);
    const Profile shadowAcross = Row(shadow, 28 + 6);
    EXPECT_NEAR(shadowAcross.centre - shapeAcross.centre, 3.0f, 0.05f);

    EXPECT_EQ(shapeAcross.partial, 0) << "the square's edges lie on pixel edges";
    EXPECT_GE(shadowAcross.partial, 2 * 12) << "each edge fades over the blur's 3 x (2 x 2 + 1) - 1 pixels";
    // The square touches 24 pixels of its row, so the shadow has to touch more than 32.
    EXPECT_GT(shadowAcross.touched, shapeAcross.touched + 2 * 4) << "the blur spreads beyond the shape";
    // The middle is 12 pixels from the nearest edge, out of the blur's reach, so it keeps 0.5 x
    // 255 = 127.5, rounded to 128.
    EXPECT_EQ(shadow.At(32 + 3, 28 + 6).a, 128) << "the shadow's middle has the colour's alpha";
    EXPECT_EQ(shadow.At(32, 28).r, 0);
}

TEST(Painter, ShadowWithoutSoftnessIsTheMovedSilhouette) {
    const Shape circle = Shape::Circle({20, 20}, 9);
    Bitmap shape(48, 48);
    Painter(shape).Fill(circle, Ink);
    Bitmap shadow(48, 48);
    Painter(shadow).DropShadow(circle, -2, 5, 0, Ink);
    // A shadow pixel comes from the shape 2 to the right and 5 up. Starting at row 5 and stopping
    // before column 46 keeps those source pixels inside the bitmap.
    for (int y = 5; y < 48; ++y) {
        for (int x = 0; x < 46; ++x) ASSERT_EQ(shadow.At(x, y), shape.At(x + 2, y - 5)) << x << ", " << y;
    }
}

TEST(Painter, ARegionHasItsOwnOriginAndNothingSpillsOutOfIt) {
    Bitmap bitmap(40, 30);
    Painter region(bitmap, 12, 6, 16, 10);
    EXPECT_EQ(region.Width(), 16);
    EXPECT_EQ(region.Height(), 10);
    // Both reach far beyond the region.
    region.DropShadow(Shape::Circle({8, 5}, 14), 6, 6, 3, Color(0, 0, 0, 0.4f));
    // The region's farthest pixel centre is about 8.7 from the circle's centre, well within its
    // radius of 14, so the fill covers the whole region and hides the shadow there.
    region.Fill(Shape::Circle({8, 5}, 14), Ink);
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            // The region starts at 12, 6 and measures 16 by 10, so it ends before column 28 and
            // row 16.
            const bool inside = x >= 12 && x < 28 && y >= 6 && y < 16;
            ASSERT_EQ(bitmap.At(x, y).a, inside ? 255 : 0) << x << ", " << y;
        }
    }
}

TEST(Painter, GradientsBlendBetweenTheirColoursAndHoldThemBeyond) {
    const Color top{1, 0.2f, 0, 1};
    const Color bottom{0, 0.6f, 1, 1};
    Bitmap bitmap(8, 32);
    Painter(bitmap).Fill(Shape::RoundedRect({0, 0, 8, 32}, 0), Brush::Vertical(8, 24, top, bottom));
    EXPECT_EQ(bitmap.At(3, 2), top.ToColor32()) << "above the gradient";
    EXPECT_EQ(bitmap.At(3, 29), bottom.ToColor32()) << "below it";
    const Color32 middle = bitmap.At(3, 15);  // its centre at 15.5, 7.5 of 16 down the gradient
    // At 7.5 / 16 of the way red has fallen to about 135.5 and blue has risen to about 119.5.
    EXPECT_NEAR(middle.r, 255 * (1 - 7.5f / 16), 1.0f);
    EXPECT_NEAR(middle.b, 255 * 7.5f / 16, 1.0f);
    EXPECT_GT(bitmap.At(3, 10).r, bitmap.At(3, 20).r);
}

TEST(Painter, FadingToClearKeepsTheColour) {
    // Blended premultiplied, the transparent end adds no colour of its own: a
    // straight blend would turn red to purple on the way to clear blue.
    const Brush fade = Brush::Linear({0, 0}, {10, 0}, Color(1, 0, 0, 1), Color(0, 0, 1, 0));
    // Half of opaque red and half of clear blue add up to a premultiplied 0.5 red with 0.5 alpha;
    // dividing by the alpha gives full red again.
    const Color half = fade.At({5, 3});
    EXPECT_NEAR(half.a, 0.5f, Step);
    EXPECT_FLOAT_EQ(half.r, 1.0f);
    EXPECT_FLOAT_EQ(half.b, 0.0f);
}

TEST(Painter, RadialGradientsRunFromTheCentreOut) {
    const Brush glow = Brush::Radial({10, 10}, 8, Color(1, 1, 1, 1), Color(0, 0, 0, 0.5f));
    EXPECT_EQ(glow.At({10, 10}), Color(1, 1, 1, 1));
    EXPECT_NEAR(glow.At({10, 14}).a, 0.75f, Step) << "half-way out";
    // The direction 0.6, -0.8 has length 1, so this point is also 4 of the 8 pixels out.
    EXPECT_NEAR(glow.At({10 + 0.6f * 4, 10 - 0.8f * 4}).a, 0.75f, Step) << "in any direction";
    EXPECT_EQ(glow.At({30, 10}), Color(0, 0, 0, 0.5f)) << "beyond the radius";
}
