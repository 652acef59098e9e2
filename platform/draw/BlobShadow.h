#pragma once
// The soft round shadow that a thing standing on the ground casts under it:
// the Shadow primitive (opaque at its middle, fading to clear at its rim)
// laid flat just above the ground, under the point it stands on. It grows
// fainter and smaller as the thing rises above the ground and is left out
// once the thing has sunk below it, and it fades out over an opening in the
// ground (no shadow falls into a pit). Every drawn shadow of the scene is
// added here, so what decides where a shadow may fall lives in one place.

#include "platform/core/Math.h"

namespace Engine {

class DrawList;
class GroundOpenings;

/// The ground's height (units) that shadows lie on.
inline constexpr float GroundHeight = 0.0f;

/// Adds the shadow of something of `diameter` (units) whose lowest point is
/// `feet`, faded where it would fall on one of `openings` (none: nowhere).
void AddBlobShadow(DrawList& list, const Vec3& feet, float diameter, const GroundOpenings* openings);

}  // namespace Engine
