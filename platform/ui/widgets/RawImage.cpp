/*
 * Draws one quad over the rectangle, sampling the chosen part of a texture.
 */
#include "platform/ui/widgets/RawImage.h"

namespace Engine {

void RawImage::Describe(FieldList<RawImage>& f) {
    f.Base<Graphic>();
    f.Field("texture", &RawImage::texture);
    f.Field("uvRect", &RawImage::uvRect, Rect(0, 0, 1, 1));
}

void RawImage::SetTexture(std::shared_ptr<Texture> value) {
    if (value == texture) return;
    texture = std::move(value);
    // The vertices stay valid, because they depend on the rectangle, uvRect and colour but not on
    // the texture.
    SetMaterialDirty();
}

void RawImage::SetUvRect(const Rect& value) {
    uvRect = value;
    SetVerticesDirty();
}

void RawImage::PopulateMesh(std::vector<UIVertex>& vertices, const Rect& rect) {
    AddQuad(vertices, rect, uvRect.Min(), uvRect.Max(), GetColor().ToColor32());
}

}  // namespace Engine
