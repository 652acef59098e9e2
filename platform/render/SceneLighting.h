#pragma once
// The light and fog a frame's 3D view is drawn with, as the scene pass uses
// them: the values of the scene's SceneLook, or the plain look of a scene
// without one (the light below and no fog). In the plain look a surface
// facing straight up shows exactly its own colour: the sky's ambient plus the
// light's up part is 1.

#include "platform/core/Math.h"

namespace Engine {

namespace PlainLook {
/// Towards the light: from above, in front of the picture and from its left.
inline constexpr Vec3 LightDirection(-0.35f, 1.0f, -0.45f);
inline constexpr float SkyAmbient = 0.5f;
/// The up part of LightDirection made of unit length.
inline constexpr float LightUp = 0.868744f;
inline constexpr float LightLevel = (1.0f - SkyAmbient) / LightUp;
inline constexpr float GroundAmbient = 0.32f;
}  // namespace PlainLook

struct SceneLighting {
    /// Of unit length, towards the light.
    Vec3 lightDirection = glm::normalize(PlainLook::LightDirection);
    Vec3 lightColor{PlainLook::LightLevel};
    Vec3 ambientSky{PlainLook::SkyAmbient};
    Vec3 ambientGround{PlainLook::GroundAmbient};
    Vec3 fogColor{1.0f};
    /// Distances from the eye; the plain look's fog starts beyond any scene.
    float fogStart = 1e30f;
    float fogEnd = 1e30f;
};

}  // namespace Engine
