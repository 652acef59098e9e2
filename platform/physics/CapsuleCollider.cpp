/*
 * Hands SetGeometry the field to change and its new value, so no setter here writes a field
 * directly.
 */
#include "platform/physics/CapsuleCollider.h"

namespace Engine {

void CapsuleCollider::SetCenter(const Vec3& value) { SetGeometry(center, value); }
void CapsuleCollider::SetRadius(float value) { SetGeometry(radius, value); }
void CapsuleCollider::SetHeight(float value) { SetGeometry(height, value); }
void CapsuleCollider::SetDirection(ShapeAxis value) { SetGeometry(direction, value); }

}  // namespace Engine
