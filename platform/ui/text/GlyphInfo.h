#pragma once
// What a font knows about one rendered glyph: its metrics at a pixel size and
// where it lies in the font texture.

#include "platform/core/Math.h"
#include "platform/ui/text/FontStyle.h"

namespace Engine {

struct GlyphInfo {
    char32_t codepoint = 0;
    int size = 0;
    FontStyle style = FontStyle::Normal;
    /// Distance from this glyph's pen position to the next one's, in pixels.
    float advance = 0.0f;
    /// The glyph's bitmap box in pixels, relative to the pen position on the
    /// baseline, y up: minY is below the baseline for descenders.
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    /// Texture coordinates of the bitmap's corners in the font texture.
    Vec2 uvBottomLeft{0.0f};
    Vec2 uvBottomRight{0.0f};
    Vec2 uvTopLeft{0.0f};
    Vec2 uvTopRight{0.0f};

    int Width() const { return maxX - minX; }
    int Height() const { return maxY - minY; }
};

}  // namespace Engine
