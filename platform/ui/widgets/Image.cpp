/*
 * Builds the quads of an image when Graphic asks for a new mesh. PopulateMesh sends a sliced image
 * whose sprite has a border to PopulateSliced; the rest becomes one quad, shortened first in
 * Filled mode. The setters store their value and mark the stream stale where the change can show.
 */
#include "platform/ui/widgets/Image.h"

#include <array>

namespace Engine {

void Image::Describe(FieldList<Image>& f) {
    f.Base<Graphic>();
    f.Field("sprite", &Image::sprite);
    f.Field("imageType", &Image::imageType, ImageType::Simple);
    f.Field("fillMethod", &Image::fillMethod, FillMethod::Horizontal);
    f.Field("fillOrigin", &Image::fillOrigin, FillOrigin::Start);
    f.Field("fillAmount", &Image::fillAmount, 1.0f).Range(0.0f, 1.0f);
}

void Image::SetSprite(std::shared_ptr<Sprite> value) {
    if (value == sprite) return;
    sprite = std::move(value);
    // Another sprite can change both the texture coordinates and the texture, so the vertices and
    // the material listeners both need to know.
    SetVerticesDirty();
    SetMaterialDirty();
}

void Image::SetImageType(ImageType value) {
    imageType = value;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod value) {
    fillMethod = value;
    SetVerticesDirty();
}

void Image::SetFillOrigin(FillOrigin value) {
    fillOrigin = value;
    SetVerticesDirty();
}

void Image::SetFillAmount(float value) {
    const float clamped = Clamp01(value);
    if (clamped == fillAmount) return;
    fillAmount = clamped;
    // The other types ignore the amount. The value is still stored, and SetImageType marks the
    // stream stale if the type becomes Filled later.
    if (imageType == ImageType::Filled) SetVerticesDirty();
}

void Image::PopulateMesh(std::vector<UIVertex>& vertices, const Rect& rect) {
    // PopulateSliced uses the sprite without testing it, so this condition has to stay in front of
    // the call.
    if (imageType == ImageType::Sliced && sprite && sprite->HasBorder()) {
        PopulateSliced(vertices, rect);
        return;
    }
    Rect area = rect;
    Vec2 uvMin = sprite ? sprite->UvMin() : Vec2(0.0f);
    Vec2 uvMax = sprite ? sprite->UvMax() : Vec2(1.0f);
    if (imageType == ImageType::Filled) {
        const float amount = Clamp01(fillAmount);
        if (amount <= 0.0f) return;
        const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        // Rectangle and texture range shrink by the same share, so the picture is cut and not
        // squeezed. A width of 200 at 0.25 gives 50; from End, with coordinates 0 to 1, the quad
        // starts 150 in and samples 0.75 to 1.
        const float length = rect.size[axis] * amount;
        const float uvLength = (uvMax[axis] - uvMin[axis]) * amount;
        area.size[axis] = length;
        if (fillOrigin == FillOrigin::End) {
            area.position[axis] = rect.position[axis] + rect.size[axis] - length;
            uvMin[axis] = uvMax[axis] - uvLength;
        } else {
            uvMax[axis] = uvMin[axis] + uvLength;
        }
    }
    AddQuad(vertices, area, uvMin, uvMax, GetColor().ToColor32());
}

void Image::PopulateSliced(std::vector<UIVertex>& vertices, const Rect& rect) const {
    const RectOffset& border = sprite->Border();
    const Vec2 textureSize(static_cast<float>(sprite->GetTexture()->Width()), static_cast<float>(sprite->GetTexture()->Height()));
    // Borders that together exceed the rectangle shrink in proportion, so the
    // middle never turns inside out.
    const auto fit = [](float low, float high, float length) {
        const float sum = low + high;
        // Borders 30 and 10 in a length of 20 have the sum 40 and the scale 0.5, and become 15 and
        // 5. The second test prevents a division by zero.
        const float scale = sum > length && sum > 0.0f ? length / sum : 1.0f;
        return Vec2(low * scale, high * scale);
    };
    // In both pairs x is the low side (left or bottom) and y the high side (right or top).
    const Vec2 across = fit(border.left, border.right, rect.Width());
    const Vec2 down = fit(border.bottom, border.top, rect.Height());
    const Vec2 lo = rect.Min();
    const Vec2 hi = rect.Max();
    const std::array<float, 4> xs{lo.x, lo.x + across.x, hi.x - across.y, hi.x};
    const std::array<float, 4> ys{lo.y, lo.y + down.x, hi.y - down.y, hi.y};
    const Vec2 uvLo = sprite->UvMin();
    const Vec2 uvHi = sprite->UvMax();
    // The texture is cut at the full borders even when those on screen shrank, so a smaller corner
    // still shows the whole corner of the sprite.
    const std::array<float, 4> us{uvLo.x, uvLo.x + border.left / textureSize.x, uvHi.x - border.right / textureSize.x, uvHi.x};
    const std::array<float, 4> vs{uvLo.y, uvLo.y + border.bottom / textureSize.y, uvHi.y - border.top / textureSize.y, uvHi.y};
    const Color32 colour = GetColor().ToColor32();
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // Leaves out cells without area: a border of 0, or the middle when the borders fill
            // the rectangle.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            AddQuad(vertices, Rect(Vec2(xs[column], ys[row]), Vec2(xs[column + 1] - xs[column], ys[row + 1] - ys[row])),
                    Vec2(us[column], vs[row]), Vec2(us[column + 1], vs[row + 1]), colour);
        }
    }
}

}  // namespace Engine
