#pragma once
// Base of the components that modify the vertex stream of the graphic on their
// object (shadows, underlines, ...). ModifyMesh receives the graphic's quads,
// four vertices each in the order top-left, top-right, bottom-right,
// bottom-left, and may change them or append or insert whole quads. It runs on
// every rebuild of the graphic while the effect is active and enabled.
// Enabling or disabling an effect, or changing its settings, rebuilds the graphic.

#include <vector>

#include "platform/core/Component.h"
#include "platform/graphics/UIVertex.h"

namespace Engine {

class Graphic;

class MeshEffect : public Component {
public:
    virtual void ModifyMesh(std::vector<UIVertex>& vertices) = 0;

    /// The graphic on the same object, or nullptr.
    Graphic* TargetGraphic() const;

protected:
    /// Asks the graphic to build its stream again, with this effect's new settings.
    void SetGraphicDirty();

    // Derived classes that override these call them too.
    void OnEnable() override { SetGraphicDirty(); }
    void OnDisable() override { SetGraphicDirty(); }
};

}  // namespace Engine
