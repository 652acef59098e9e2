#pragma once
// A texture shown as it is (a downloaded picture, a video frame): the part
// uvRect of the texture (in texture coordinates) stretched over the
// rectangle and multiplied by the colour. Without a texture it is plain white.

#include <memory>
#include <string_view>

#include "platform/core/Fields.h"
#include "platform/graphics/AssetRegistry.h"
#include "platform/graphics/Texture.h"
#include "platform/ui/widgets/Graphic.h"

namespace Engine {

class RawImage final : public Graphic {
public:
    static constexpr std::string_view TypeName = "RawImage";
    static void Describe(FieldList<RawImage>& f);

    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    void SetTexture(std::shared_ptr<Texture> value);
    /// The part of the texture shown, in texture coordinates; (0, 0, 1, 1) is all of it.
    const Rect& UvRect() const { return uvRect; }
    void SetUvRect(const Rect& value);

    const Texture* MainTexture() const override { return texture.get(); }

protected:
    void PopulateMesh(std::vector<UIVertex>& vertices, const Rect& rect) override;

private:
    std::shared_ptr<Texture> texture;
    Rect uvRect;
};

}  // namespace Engine
