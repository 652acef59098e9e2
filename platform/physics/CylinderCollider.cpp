/*
 * Sends each cylinder dimension through SetGeometry, so an equal value does nothing and a
 * different one is stored before the change is reported.
 */
#include "platform/physics/CylinderCollider.h"

namespace Engine {

void CylinderCollider::SetCenter(const Vec3& value) { SetGeometry(center, value); }
void CylinderCollider::SetRadius(float value) { SetGeometry(radius, value); }
void CylinderCollider::SetHeight(float value) { SetGeometry(height, value); }
void CylinderCollider::SetDirection(ShapeAxis value) { SetGeometry(direction, value); }

}  // namespace Engine
