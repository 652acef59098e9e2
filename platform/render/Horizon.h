#pragma once
// Where the horizon of a view lies in its picture.

#include "platform/core/Math.h"

namespace Engine {

/// The height of the horizon line in the picture of a camera looking along
/// `forward` through `viewProjection`: -1 at the bottom edge, 1 at the top,
/// beyond them when the line is off the picture. A camera looking straight
/// down has its horizon far above the picture, straight up far below it.
float HorizonHeight(const Mat4& viewProjection, const Vec3& forward);

}  // namespace Engine
