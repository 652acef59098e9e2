#include "platform/physics/SphereCollider.h"

namespace Engine {

void SphereCollider::SetCenter(const Vec3& value) {
    center = value;
    GeometryChanged();
}

void SphereCollider::SetRadius(float value) {
    radius = value;
    GeometryChanged();
}

}  // namespace Engine
