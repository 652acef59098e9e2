/*
 * Colours a point by reducing it to a position t along the gradient and looking t up in a table.
 * The factories fold their geometry into origin and axis, so At needs no division, and the
 * constructor blends the table once. A solid brush has no table, so At must return before reaching
 * it.
 */
#include "platform/graphics/paint/Brush.h"

#include "platform/core/Assert.h"

namespace Engine {
namespace {

Color Blend(const Color& a, const Color& b, float t) {
    const float alpha = Lerp(a.a, b.a, t);
    if (alpha <= 0.0f) return Color::Clear();
    const float inverse = 1.0f / alpha;
    return {Lerp(a.r * a.a, b.r * b.a, t) * inverse, Lerp(a.g * a.a, b.g * b.a, t) * inverse, Lerp(a.b * a.a, b.b * b.a, t) * inverse,
            alpha};
}

}  // namespace

Brush::Brush(Kind brushKind, const Vec2& brushOrigin, const Vec2& brushAxis, const Color& firstColour, const Color& secondColour)
    : kind(brushKind), origin(brushOrigin), axis(brushAxis), solid(firstColour) {
    if (kind == Kind::Solid) return;
    auto colours = std::make_shared<Ramp>();
    for (int i = 0; i < Steps; ++i) {
        (*colours)[static_cast<std::size_t>(i)] = Blend(firstColour, secondColour, static_cast<float>(i) / (Steps - 1));
    }
    ramp = std::move(colours);
}

Brush Brush::Solid(const Color& colour) { return Brush(Kind::Solid, Vec2(0.0f), Vec2(0.0f), colour, colour); }

Brush Brush::Linear(const Vec2& from, const Vec2& to, const Color& fromColour, const Color& toColour) {
    const Vec2 along = to - from;
    const float length2 = glm::dot(along, along);
    ENGINE_ASSERT(length2 > 0.0f, "a linear gradient needs two different points");
    // From (0, 0) to (0, 4) the axis is (0, 0.25), so point (0, 2) gives t = 0.5.
    return Brush(Kind::Linear, from, length2 > 0.0f ? along / length2 : Vec2(0.0f), fromColour, toColour);
}

Brush Brush::Vertical(float top, float bottom, const Color& topColour, const Color& bottomColour) {
    return Linear(Vec2(0.0f, top), Vec2(0.0f, bottom), topColour, bottomColour);
}

Brush Brush::Radial(const Vec2& centre, float radius, const Color& innerColour, const Color& outerColour) {
    ENGINE_ASSERT(radius > 0.0f, "a radial gradient needs a radius above 0");
    return Brush(Kind::Radial, centre, Vec2(radius > 0.0f ? 1.0f / radius : 0.0f, 0.0f), innerColour, outerColour);
}

Color Brush::At(const Vec2& point) const {
    if (kind == Kind::Solid) return solid;
    const float t = kind == Kind::Linear ? glm::dot(point - origin, axis) : glm::length(point - origin) * axis.x;
    // Clamping keeps the index within 0..255; adding 0.5 rounds to the nearest step, so t = 1
    // gives 255.
    return (*ramp)[static_cast<std::size_t>(Clamp01(t) * (Steps - 1) + 0.5f)];
}

}  // namespace Engine
