#include "platform/physics/BoxCollider.h"

namespace Engine {

void BoxCollider::SetCenter(const Vec3& value) {
    center = value;
    GeometryChanged();
}

void BoxCollider::SetSize(const Vec3& value) {
    size = value;
    GeometryChanged();
}

}  // namespace Engine
