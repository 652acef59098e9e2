#include "platform/physics/MeshCollider.h"

namespace Engine {

void MeshCollider::SetSharedMesh(MeshHandle value) {
    // A destroyed mesh's shape is still built from its old data: setting it
    // again drops that shape.
    if (value == mesh && !(mesh && mesh->IsDestroyed())) return;
    mesh = std::move(value);
    GeometryChanged();
}

void MeshCollider::SetConvex(bool value) { SetGeometry(convex, value); }
void MeshCollider::SetCompactFlat(bool value) { SetGeometry(compactFlat, value); }

}  // namespace Engine
