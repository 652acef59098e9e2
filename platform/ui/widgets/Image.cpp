#include "platform/ui/widgets/Image.h"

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
    if (imageType == ImageType::Filled) SetVerticesDirty();
}

void Image::PopulateMesh(std::vector<UIVertex>& vertices, const Rect& rect) {
    Rect area = rect;
    Vec2 uvMin = sprite ? sprite->UvMin() : Vec2(0.0f);
    Vec2 uvMax = sprite ? sprite->UvMax() : Vec2(1.0f);
    if (imageType == ImageType::Filled) {
        const float amount = Clamp01(fillAmount);
        if (amount <= 0.0f) return;
        const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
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

}  // namespace Engine
