#pragma once
// Checks of the picture render_look_shot draws (LookScene.h): each prints
// what it measured and whether it holds.

#include "tests/platform/render/PictureChecks.h"

namespace Screenshots {

/// The sky runs from its top colour at the top of the picture to the horizon's colour just above the horizon line.
bool SkyIsAGradient(const Picture& look);

/// Ground far off, just under the horizon, lies closer to the fog's colour than the ground at the picture's foot.
bool FarGroundIsFogged(const Picture& look);

/// Along the ring's far edge most columns cross it through a blended pixel,
/// between the ground's colour and the ring's, as multisampling gives; an
/// edge drawn without it jumps from one colour to the other in steps.
bool RingEdgeIsSmoothed(const Picture& look);

/// Across the soft shadow the ground darkens smoothly to the shadow's middle
/// and back: no hard rim, no flat disc.
bool ShadowIsSoft(const Picture& look);

}  // namespace Screenshots
