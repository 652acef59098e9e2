#pragma once
// A filled shape for the painter, described by its signed distance: how far a
// point lies outside the shape's edge, in pixels (negative inside). The
// painter turns the distance at a pixel's centre into coverage with about one
// pixel of anti-aliasing, so every edge is smooth at any size or angle.
//
// Coordinates are the painter's: x right, y down, in pixels. Combinations
// (union, subtraction, outline, rounding) keep the distance exact enough for
// anti-aliasing near the edge, which is all the painter needs of it.

#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/graphics/Rect.h"

namespace Engine {

class Shape {
public:
    using Distance = std::function<float(const Vec2& point)>;

    /// `distance` must be negative inside the shape and only there, and change
    /// by at most one pixel per pixel moved (a true distance, or one that never
    /// overstates it): the painter skips or fills whole tiles of pixels by the
    /// distance at their middle. `bounds` must hold the inside (the painter
    /// looks one pixel beyond it for the edge).
    Shape(Distance distance, const Rect& bounds);

    /// The rectangle `area` (position: its top-left corner) with corners rounded
    /// by `radius`, at most half its shorter side.
    static Shape RoundedRect(const Rect& area, float radius);
    static Shape Circle(const Vec2& centre, float radius);
    /// The band between two circles about `centre`.
    static Shape Ring(const Vec2& centre, float outerRadius, float innerRadius);
    /// A polygon through `points` in order (either winding; it may be concave).
    static Shape Polygon(std::vector<Vec2> points);
    /// A star of `points` tips on a circle of `outerRadius`, its notches on one of
    /// `innerRadius`, the first tip straight up turned by `degrees` clockwise.
    static Shape Star(const Vec2& centre, int points, float outerRadius, float innerRadius, float degrees = 0.0f);
    /// A stroke from `from` to `to` of `width`, with round ends.
    static Shape Segment(const Vec2& from, const Vec2& to, float width);

    /// Everything in this shape or `other`.
    [[nodiscard]] Shape Union(const Shape& other) const;
    /// This shape with `other` cut out of it.
    [[nodiscard]] Shape Subtract(const Shape& other) const;
    /// The band of `width` just inside this shape's edge: its outline drawn inwards,
    /// so the outline of a shape covers exactly the shape's own silhouette.
    [[nodiscard]] Shape Outline(float width) const;
    /// The shape grown by `radius` on every side, its convex corners rounded.
    [[nodiscard]] Shape Rounded(float radius) const;

    /// The signed distance of `point` from the edge, in pixels.
    float DistanceAt(const Vec2& point) const { return distance(point); }
    /// A rectangle outside which the shape covers nothing.
    const Rect& Bounds() const { return bounds; }

private:
    Distance distance;
    Rect bounds;
};

}  // namespace Engine
