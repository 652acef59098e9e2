/*
 * Centre and radius changes both go through SetGeometry, with no range check here.
 */
#include "platform/physics/SphereCollider.h"

namespace Engine {

void SphereCollider::SetCenter(const Vec3& value) { SetGeometry(center, value); }
void SphereCollider::SetRadius(float value) { SetGeometry(radius, value); }

}  // namespace Engine
