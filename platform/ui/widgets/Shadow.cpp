/*
 * Doubles the vertex stream it receives: the first half becomes the moved and recoloured shadow,
 * the second keeps the original quads. The setters store their value and have the graphic rebuild.
 */
#include "platform/ui/widgets/Shadow.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Shadow::Describe(FieldList<Shadow>& f) {
    f.Field("effectColor", &Shadow::effectColor, Color(0.0f, 0.0f, 0.0f, 0.5f));
    f.Field("effectDistance", &Shadow::effectDistance, Vec2(1.0f, -1.0f));
    f.Field("useGraphicAlpha", &Shadow::useGraphicAlpha, true);
}

void Shadow::SetEffectColor(const Color& value) {
    effectColor = value;
    SetGraphicDirty();
}

void Shadow::SetEffectDistance(const Vec2& value) {
    effectDistance = value;
    SetGraphicDirty();
}

void Shadow::SetUseGraphicAlpha(bool value) {
    useGraphicAlpha = value;
    SetGraphicDirty();
}

void Shadow::ModifyMesh(std::vector<UIVertex>& vertices) {
    const std::size_t count = vertices.size();
    // The shadow goes first so that the graphic is drawn over it.
    vertices.resize(count * 2);
    // Fills the upper half with the originals. The iterators are taken after the resize, which may
    // move the storage.
    std::copy_backward(vertices.begin(), vertices.begin() + static_cast<std::ptrdiff_t>(count), vertices.end());
    const Color32 shade = effectColor.ToColor32();
    for (std::size_t i = 0; i < count; ++i) {
        UIVertex& v = vertices[i];
        v.position += Vec3(effectDistance, 0.0f);
        // Multiplies the two opacities as shares of 255: 128 and 128 give 64.25, rounded to 64.
        // The vertex alpha must be read before the colour is overwritten below.
        const std::uint8_t alpha =
            useGraphicAlpha ? static_cast<std::uint8_t>(std::lround(static_cast<float>(shade.a) * static_cast<float>(v.color.a) / 255.0f))
                            : shade.a;
        v.color = {shade.r, shade.g, shade.b, alpha};
    }
}

}  // namespace Engine
