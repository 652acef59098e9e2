/*
 * Each setter hands its field and the new value to SetGeometry, passing a negative radius or
 * height on unchanged.
 */
#include "platform/physics/RoundCollider.h"

namespace Engine {

void RoundCollider::SetCenter(const Vec3& value) { SetGeometry(center, value); }
void RoundCollider::SetRadius(float value) { SetGeometry(radius, value); }
void RoundCollider::SetHeight(float value) { SetGeometry(height, value); }
void RoundCollider::SetDirection(ShapeAxis value) { SetGeometry(direction, value); }

}  // namespace Engine
