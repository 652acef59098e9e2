#pragma once
// Paints shapes into a bitmap: fills with a colour or a gradient and soft drop
// shadows, each laid "source over" what is there. A painter may be given a
// region of the bitmap; it then paints in the region's own coordinates (its
// top-left pixel at (0, 0)) and never outside it, so neighbouring pictures of
// an atlas cannot spill into one another.
//
// A pixel's coverage is 0.5 minus the shape's signed distance at its centre,
// clamped to 0..1: 1 a pixel inside the edge, 0 a pixel outside, 0.5 on it.

#include "platform/graphics/paint/Bitmap.h"
#include "platform/graphics/paint/Brush.h"
#include "platform/graphics/paint/Shape.h"

namespace Engine {

class Painter {
public:
    /// Paints anywhere in `target`.
    explicit Painter(Bitmap& target);
    /// Paints in the `width` x `height` region of `target` whose top-left pixel
    /// is (left, top); the region must lie inside the bitmap.
    Painter(Bitmap& target, int left, int top, int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }

    void Fill(const Shape& shape, const Brush& brush);
    void Fill(const Shape& shape, const Color& colour) { Fill(shape, Brush::Solid(colour)); }
    /// The shape's silhouette in `colour`, moved by (offsetX, offsetY) pixels and
    /// blurred: three box passes of `softness` pixels. Paint it before the shape.
    void DropShadow(const Shape& shape, int offsetX, int offsetY, int softness, const Color& colour);

    /// The coverage (0..1) of the pixel whose centre is `centre` by `shape`.
    static float Coverage(const Shape& shape, const Vec2& centre);

private:
    struct Span {
        int first;
        int last;  ///< exclusive
    };
    /// The pixels (region coordinates) the painter may change near `area`,
    /// widened by `margin`: where the painter looks for a shape's edge.
    void Clip(const Rect& area, float margin, Span& columns, Span& rows) const;

    Bitmap& target;
    int left;
    int top;
    int width;
    int height;
};

}  // namespace Engine
