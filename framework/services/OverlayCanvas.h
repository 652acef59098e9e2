#pragma once
// The measurements of the shared overlay's canvas that the device services
// convert lengths with. The overlay lives in framework/ui, which builds on
// this library, so it hands them over itself (DeviceManager::SetOverlayCanvas).

#include "platform/core/Math.h"

namespace Quorvel::Standard {

struct OverlayCanvas {
    /// Width and height of the overlay's rectangle, in canvas units.
    Engine::Vec2 rectSize{0.0f};
    /// The reference height of the overlay's canvas scaler, in canvas units.
    float referenceHeight = 0.0f;
};

}  // namespace Quorvel::Standard
