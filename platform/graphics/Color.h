#pragma once
// Colours as the UI, the renderer and content use them: RGBA floats in 0..1. In
// content a colour is written as [r, g, b] or [r, g, b, a] (0..1), or as
// "#RRGGBB" / "#RRGGBBAA".

#include "platform/core/Fields.h"
#include "platform/graphics/Color32.h"

namespace Engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    /// Component-wise product (tinting).
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;

    /// The colour in 8 bits per channel, each channel clamped to 0..1 and rounded.
    Color32 ToColor32() const;
};

template <>
struct FieldCodec<Color> : TrivialCopy<Color> {
    static void Load(Color& out, const Json& v, LoadContext& c);
    static Json Save(const Color& v) { return Json::array({v.r, v.g, v.b, v.a}); }
};

}  // namespace Engine
