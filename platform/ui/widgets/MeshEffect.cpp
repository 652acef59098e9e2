/*
 * Finds the graphic on the effect's own object and marks its vertices stale, or does nothing
 * without one.
 */
#include "platform/ui/widgets/MeshEffect.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/widgets/Graphic.h"

namespace Engine {

Graphic* MeshEffect::TargetGraphic() const { return GetComponent<Graphic>(); }

void MeshEffect::SetGraphicDirty() {
    if (Graphic* graphic = TargetGraphic()) graphic->SetVerticesDirty();
}

}  // namespace Engine
