#pragma once
// A named picture cut from a texture: a rectangle of the texture in pixels
// (origin at the texture's lower-left corner), a pivot (0..1 of the rectangle)
// and a border: insets from the rectangle's edges, in the texture's pixels,
// that a sliced image keeps at their size (its corners) while it stretches the
// rest. A sprite without a border is stretched whole.

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/graphics/Rect.h"
#include "platform/graphics/RectOffset.h"
#include "platform/graphics/Texture.h"

namespace Engine {

class Sprite {
public:
    static constexpr std::string_view AssetKind = "sprite";

    /// A sprite covering `pixelRect` of `texture`; the rectangle must lie inside the texture.
    Sprite(std::string name, std::shared_ptr<Texture> texture, const Rect& pixelRect, const Vec2& pivot = Vec2(0.5f));

    const std::string& Name() const { return name; }
    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    /// The rectangle of the texture in pixels.
    const Rect& TextureRect() const { return pixelRect; }
    const Vec2& Pivot() const { return pivot; }
    const RectOffset& Border() const { return border; }
    /// Sets the border, which must fit the rectangle (each inset at least 0,
    /// opposite ones together at most its size). Set it before images show the sprite.
    void SetBorder(const RectOffset& value);
    bool HasBorder() const { return border.Horizontal() > 0.0f || border.Vertical() > 0.0f; }
    /// Texture coordinates of the rectangle's lower-left and upper-right corners.
    Vec2 UvMin() const;
    Vec2 UvMax() const;

private:
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect pixelRect;
    Vec2 pivot;
    RectOffset border;
};

}  // namespace Engine
