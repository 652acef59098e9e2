#pragma once
// Drop shadow: a copy of the graphic's quads, moved by the effect distance and
// drawn in the effect colour beneath the originals.

#include <string_view>

#include "platform/core/Fields.h"
#include "platform/graphics/Color.h"
#include "platform/ui/widgets/MeshEffect.h"

namespace Engine {

class Shadow final : public MeshEffect {
public:
    static constexpr std::string_view TypeName = "Shadow";
    static void Describe(FieldList<Shadow>& f);

    const Color& EffectColor() const { return effectColor; }
    void SetEffectColor(const Color& value);
    /// Offset of the shadow from the graphic, in canvas units.
    const Vec2& EffectDistance() const { return effectDistance; }
    void SetEffectDistance(const Vec2& value);
    /// When set, the shadow's opacity also follows each vertex's own opacity.
    bool UseGraphicAlpha() const { return useGraphicAlpha; }
    void SetUseGraphicAlpha(bool value);

    void ModifyMesh(std::vector<UIVertex>& vertices) override;

private:
    Color effectColor;
    Vec2 effectDistance;
    bool useGraphicAlpha;
};

}  // namespace Engine
