#pragma once
// A mesh effect, shown in the gallery as an example of the hook that every
// graphic's vertex stream passes through: it shades each quad from `top` at
// its upper edge to `bottom` at its lower edge, multiplying the colours the
// graphic gave its vertices. An image (one quad) shows one gradient; a text
// shows one per glyph.

#include <string_view>
#include <vector>

#include "platform/core/Fields.h"
#include "platform/graphics/Color.h"
#include "platform/ui/widgets/MeshEffect.h"

namespace Gallery {

class Gradient final : public Engine::MeshEffect {
public:
    static constexpr std::string_view TypeName = "Gradient";
    static void Describe(Engine::FieldList<Gradient>& f);

    void ModifyMesh(std::vector<Engine::UIVertex>& vertices) override;

private:
    Engine::Color top;
    Engine::Color bottom;
};

}  // namespace Gallery
