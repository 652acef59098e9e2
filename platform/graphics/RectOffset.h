#pragma once
// Insets from the four edges of a rectangle, in canvas units. In content:
// { "left": 10, "right": 10, "top": 20, "bottom": 0 }.

#include "platform/core/Fields.h"

namespace Engine {

struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }

    static void Describe(FieldList<RectOffset>& f) {
        f.Field("left", &RectOffset::left, 0.0f);
        f.Field("right", &RectOffset::right, 0.0f);
        f.Field("top", &RectOffset::top, 0.0f);
        f.Field("bottom", &RectOffset::bottom, 0.0f);
    }
};

}  // namespace Engine
