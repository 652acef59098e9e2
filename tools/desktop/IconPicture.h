#pragma once
// The game's icon, painted by code: a rounded night-blue tile with a sinkhole
// at its middle, a glowing rim around the dark inside, and a few bright
// runners on their way in.

#include "platform/graphics/paint/Bitmap.h"

namespace Icon {

/// The icon, `size` x `size` pixels (at least 16); the same picture at every size.
Engine::Bitmap PaintIcon(int size);

}  // namespace Icon
