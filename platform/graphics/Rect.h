#pragma once
// An axis-aligned rectangle: lower-left corner and size. In content it is
// written as [x, y, width, height].

#include "platform/core/Fields.h"
#include "platform/core/Math.h"

namespace Engine {

struct Rect {
    Vec2 position{0.0f};
    Vec2 size{0.0f};

    constexpr Rect() = default;
    constexpr Rect(const Vec2& corner, const Vec2& extent) : position(corner), size(extent) {}
    constexpr Rect(float x, float y, float width, float height) : position(x, y), size(width, height) {}

    Vec2 Min() const { return position; }
    Vec2 Max() const { return position + size; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }

    /// Minimum edges inclusive, maximum edges exclusive, so neighbours never share a point.
    bool Contains(const Vec2& p) const {
        return p.x >= position.x && p.y >= position.y && p.x < position.x + size.x && p.y < position.y + size.y;
    }
    bool operator==(const Rect&) const = default;
};

template <>
struct FieldCodec<Rect> : TrivialCopy<Rect> {
    static void Load(Rect& out, const Json& v, LoadContext& c) {
        float values[4];
        LoadNumbers(values, 4, v, c);
        out = Rect(values[0], values[1], values[2], values[3]);
    }
    static Json Save(const Rect& v) { return Json::array({v.position.x, v.position.y, v.size.x, v.size.y}); }
};

}  // namespace Engine
