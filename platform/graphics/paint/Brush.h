#pragma once
// What the painter fills a shape with: one colour, or a gradient between two
// colours, linear (along a line from one point to another) or radial (from a
// centre out to a radius). Colours are straight alpha; a gradient blends them
// premultiplied, so a colour fading to transparent does not darken on the way.
// Beyond a gradient's ends its end colours continue.

#include <array>
#include <cstdint>
#include <memory>

#include "platform/core/Math.h"
#include "platform/graphics/Color.h"

namespace Engine {

class Brush {
public:
    static Brush Solid(const Color& colour);
    /// `fromColour` at `from`, `toColour` at `to`, blended along the line between them.
    static Brush Linear(const Vec2& from, const Vec2& to, const Color& fromColour, const Color& toColour);
    /// `topColour` at height `top`, `bottomColour` at height `bottom`.
    static Brush Vertical(float top, float bottom, const Color& topColour, const Color& bottomColour);
    /// `innerColour` at `centre`, `outerColour` at `radius` from it and beyond.
    static Brush Radial(const Vec2& centre, float radius, const Color& innerColour, const Color& outerColour);

    /// The colour at `point`.
    Color At(const Vec2& point) const;
    /// True when the colour is the same everywhere.
    bool IsSolid() const { return kind == Kind::Solid; }

private:
    enum class Kind : std::uint8_t { Solid, Linear, Radial };
    /// A gradient's colours at this many evenly spaced points, end to end: finer
    /// than 8-bit channels can tell apart, and a lookup instead of a blend per pixel.
    static constexpr int Steps = 256;
    using Ramp = std::array<Color, Steps>;

    Brush(Kind kind, const Vec2& origin, const Vec2& axis, const Color& first, const Color& second);

    Kind kind;
    Vec2 origin;
    /// Linear: the line's direction divided by its squared length; radial: (1 / radius, 0).
    Vec2 axis;
    /// The solid colour.
    Color solid;
    /// A gradient's colours, shared by copies of the brush.
    std::shared_ptr<const Ramp> ramp;
};

}  // namespace Engine
