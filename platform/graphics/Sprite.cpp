/*
 * Checks a sprite's rectangle and border against its texture and turns the rectangle into texture
 * coordinates. The coordinates are computed from the texture's current size at each call, so they
 * stay right after the texture grows.
 */
#include "platform/graphics/Sprite.h"

#include "platform/core/Assert.h"

namespace Engine {

Sprite::Sprite(std::string spriteName, std::shared_ptr<Texture> spriteTexture, const Rect& rect, const Vec2& spritePivot)
    : name(std::move(spriteName)), texture(std::move(spriteTexture)), pixelRect(rect), pivot(spritePivot) {
    ENGINE_ASSERT(texture != nullptr, "sprite '" + name + "' needs a texture");
    // The null test comes first so that a missing texture, reported above, is not dereferenced
    // here.
    ENGINE_ASSERT(!texture || (rect.position.x >= 0 && rect.position.y >= 0 && rect.size.x >= 0 && rect.size.y >= 0 &&
                               rect.Max().x <= static_cast<float>(texture->Width()) &&
                               rect.Max().y <= static_cast<float>(texture->Height())),
                  "sprite '" + name + "' lies outside its texture");
}

void Sprite::SetBorder(const RectOffset& value) {
    // Opposite insets may meet but not overlap: on a 100 pixel wide sprite, 50 and 50 fit, 60 and
    // 50 do not.
    ENGINE_ASSERT(value.left >= 0.0f && value.right >= 0.0f && value.top >= 0.0f && value.bottom >= 0.0f &&
                      value.Horizontal() <= pixelRect.Width() && value.Vertical() <= pixelRect.Height(),
                  "the border of sprite '" + name + "' does not fit its rectangle");
    border = value;
}

Vec2 Sprite::UvMin() const {
    // An empty texture would mean dividing by zero; UvMin and UvMax then span 0 to 1.
    if (!texture || texture->Width() == 0 || texture->Height() == 0) return Vec2(0.0f);
    return pixelRect.Min() / Vec2(static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
}

Vec2 Sprite::UvMax() const {
    if (!texture || texture->Width() == 0 || texture->Height() == 0) return Vec2(1.0f);
    return pixelRect.Max() / Vec2(static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
}

}  // namespace Engine
