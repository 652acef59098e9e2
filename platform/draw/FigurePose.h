#pragma once
// The pose of a simple humanoid built from primitives, for one animation state
// at a time in that state. The figure stands with its feet on its origin,
// faces +Z and is `height` tall when upright. Each part is a unit primitive
// placed by a matrix in the figure's own space.

#include <array>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/render/Primitive.h"

namespace Engine {

enum class FigurePartName { Body, Head, LeftArm, RightArm, LeftLeg, RightLeg, LeftEye, RightEye };
inline constexpr std::size_t FigurePartCount = 8;

struct FigurePart {
    Primitive primitive = Primitive::Capsule;
    /// Unit primitive to the figure's space.
    Mat4 model{1.0f};
    /// Multiplies the figure's colour (the legs are darker, the eyes nearly black).
    float tone = 1.0f;
    /// Mixes the toned colour towards white (the head is lighter).
    float lighten = 0.0f;
};

struct FigurePose {
    std::array<FigurePart, FigurePartCount> parts;

    const FigurePart& Part(FigurePartName name) const { return parts[static_cast<std::size_t>(name)]; }
};

/// The pose in `state` ("Idle", "Run", "Falling", "Dance", "Shot", "Death";
/// any other is posed as "Idle") `stateTime` seconds after it was entered.
/// `cycleOffset` (0..1) shifts the repeating motions, so that a crowd does
/// not move in step.
FigurePose PoseFigure(std::string_view state, float stateTime, float height, float cycleOffset = 0.0f);

}  // namespace Engine
