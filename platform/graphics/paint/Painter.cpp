#include "platform/graphics/paint/Painter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Assert.h"
#include "platform/graphics/paint/AlphaMask.h"

namespace Engine {
namespace {

constexpr int BlurPasses = 3;

Vec2 PixelCentre(int x, int y) { return {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}; }

// Pixels are visited in square tiles of this many per side.
constexpr int Tile = 8;

/// Calls visit(x, y, coverage) for every pixel of columns x rows that `shape`
/// covers. A shape's distance changes by at most one pixel per pixel, so the
/// distance at a tile's middle tells whether all of the tile lies more than
/// half a pixel outside (skipped) or inside (covered whole, no more distances).
template <typename Visit>
void Rasterise(const Shape& shape, int firstColumn, int lastColumn, int firstRow, int lastRow, Visit&& visit) {
    for (int top = firstRow; top < lastRow; top += Tile) {
        const int bottom = std::min(top + Tile, lastRow);
        for (int left = firstColumn; left < lastColumn; left += Tile) {
            const int right = std::min(left + Tile, lastColumn);
            const Vec2 middle(0.5f * static_cast<float>(left + right), 0.5f * static_cast<float>(top + bottom));
            const float reach = 0.5f * glm::length(Vec2(static_cast<float>(right - left - 1), static_cast<float>(bottom - top - 1))) + 0.5f;
            const float distance = shape.DistanceAt(middle);
            if (distance >= reach) continue;
            const bool whole = distance <= -reach;
            for (int y = top; y < bottom; ++y) {
                for (int x = left; x < right; ++x) {
                    const float coverage = whole ? 1.0f : Painter::Coverage(shape, PixelCentre(x, y));
                    if (coverage > 0.0f) visit(x, y, coverage);
                }
            }
        }
    }
}

}  // namespace

Painter::Painter(Bitmap& bitmap) : Painter(bitmap, 0, 0, bitmap.Width(), bitmap.Height()) {}

Painter::Painter(Bitmap& bitmap, int regionLeft, int regionTop, int regionWidth, int regionHeight)
    : target(bitmap), left(regionLeft), top(regionTop), width(regionWidth), height(regionHeight) {
    ENGINE_ASSERT(left >= 0 && top >= 0 && width >= 0 && height >= 0 && left + width <= bitmap.Width() &&
                      top + height <= bitmap.Height(),
                  "a painter's region lies inside its bitmap");
}

float Painter::Coverage(const Shape& shape, const Vec2& centre) { return Clamp01(0.5f - shape.DistanceAt(centre)); }

void Painter::Clip(const Rect& area, float margin, Span& columns, Span& rows) const {
    const auto clamp = [](float value, int limit) { return std::clamp(static_cast<int>(value), 0, limit); };
    columns = {clamp(std::floor(area.Min().x - margin), width), clamp(std::ceil(area.Max().x + margin), width)};
    rows = {clamp(std::floor(area.Min().y - margin), height), clamp(std::ceil(area.Max().y + margin), height)};
}

void Painter::Fill(const Shape& shape, const Brush& brush) {
    Span columns{};
    Span rows{};
    Clip(shape.Bounds(), 1.0f, columns, rows);
    if (brush.IsSolid()) {
        // Where an opaque colour covers a pixel whole, it replaces what is there.
        const Color colour = brush.At(Vec2(0.0f));
        const Color32 bytes = colour.ToColor32();
        const bool opaque = colour.a >= 1.0f;
        Rasterise(shape, columns.first, columns.last, rows.first, rows.last, [&](int x, int y, float coverage) {
            if (opaque && coverage >= 1.0f) {
                target.Set(left + x, top + y, bytes);
            } else {
                target.Blend(left + x, top + y, colour, coverage);
            }
        });
    } else {
        Rasterise(shape, columns.first, columns.last, rows.first, rows.last,
                  [&](int x, int y, float coverage) { target.Blend(left + x, top + y, brush.At(PixelCentre(x, y)), coverage); });
    }
}

void Painter::DropShadow(const Shape& shape, int offsetX, int offsetY, int softness, const Color& colour) {
    ENGINE_ASSERT(softness >= 0, "a shadow's softness is at least 0");
    // The silhouette is drawn into a mask with room for the blur to spread,
    // in the shape's own place; the mask is then laid down moved by the offset.
    const int spread = BlurPasses * std::max(0, softness) + 1;
    const Rect bounds = shape.Bounds();
    const int maskLeft = static_cast<int>(std::floor(bounds.Min().x)) - spread;
    const int maskTop = static_cast<int>(std::floor(bounds.Min().y)) - spread;
    AlphaMask mask(static_cast<int>(std::ceil(bounds.Max().x)) + spread - maskLeft,
                   static_cast<int>(std::ceil(bounds.Max().y)) + spread - maskTop);
    Rasterise(shape, maskLeft, maskLeft + mask.Width(), maskTop, maskTop + mask.Height(),
              [&](int x, int y, float coverage) { mask.Set(x - maskLeft, y - maskTop, coverage); });
    mask.BoxBlur(softness, BlurPasses);
    Span columns{};
    Span rows{};
    const Rect shadowArea(Vec2(static_cast<float>(maskLeft + offsetX), static_cast<float>(maskTop + offsetY)),
                          Vec2(static_cast<float>(mask.Width()), static_cast<float>(mask.Height())));
    Clip(shadowArea, 0.0f, columns, rows);
    for (int y = rows.first; y < rows.last; ++y) {
        for (int x = columns.first; x < columns.last; ++x) {
            const float coverage = mask.At(x - offsetX - maskLeft, y - offsetY - maskTop);
            if (coverage > 0.0f) target.Blend(left + x, top + y, colour, std::min(coverage, 1.0f));
        }
    }
}

}  // namespace Engine
