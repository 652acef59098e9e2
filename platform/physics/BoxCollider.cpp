/*
 * Routes each change of the box's centre or size through SetGeometry.
 */
#include "platform/physics/BoxCollider.h"

namespace Engine {

void BoxCollider::SetCenter(const Vec3& value) { SetGeometry(center, value); }
void BoxCollider::SetSize(const Vec3& value) { SetGeometry(size, value); }

}  // namespace Engine
