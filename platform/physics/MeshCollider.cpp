#include "platform/physics/MeshCollider.h"

namespace Engine {

void MeshCollider::SetSharedMesh(MeshHandle value) {
    mesh = std::move(value);
    GeometryChanged();
}

}  // namespace Engine
