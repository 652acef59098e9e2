#include "platform/graphics/paint/Painter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Assert.h"
#include "platform/graphics/paint/AlphaMask.h"

namespace Engine {
namespace {

constexpr int BlurPasses = 3;

Vec2 PixelCentre(int x, int y) { return {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}; }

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
    for (int y = rows.first; y < rows.last; ++y) {
        for (int x = columns.first; x < columns.last; ++x) {
            const Vec2 centre = PixelCentre(x, y);
            const float coverage = Coverage(shape, centre);
            if (coverage > 0.0f) target.Blend(left + x, top + y, brush.At(centre), coverage);
        }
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
    for (int y = 0; y < mask.Height(); ++y) {
        for (int x = 0; x < mask.Width(); ++x) mask.Set(x, y, Coverage(shape, PixelCentre(maskLeft + x, maskTop + y)));
    }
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
