#pragma once
// "Source over" compositing of straight-alpha colours: `source` laid on top of
// `destination`. The result's alpha is a_s + a_d (1 - a_s) and its colour the
// premultiplied sum divided back by that alpha, so painting a half-transparent
// colour over another half-transparent one keeps both colours' weights.

#include "platform/graphics/Color.h"

namespace Engine {

inline Color SourceOver(const Color& source, const Color& destination) {
    const float below = destination.a * (1.0f - source.a);
    const float alpha = source.a + below;
    if (alpha <= 0.0f) return Color::Clear();
    const float inverse = 1.0f / alpha;
    return {(source.r * source.a + destination.r * below) * inverse, (source.g * source.a + destination.g * below) * inverse,
            (source.b * source.a + destination.b * below) * inverse, alpha};
}

}  // namespace Engine
