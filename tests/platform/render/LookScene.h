#pragma once
// The scene that render_look_shot draws and render_screenshot_check judges: a
// camera low over a long ground (plain near the camera, striped beyond), a
// ring and a soft shadow lying on the plain part, under a SceneLook of distinct colours. Both
// sides share these figures, so the checker knows where each thing shows.

#include <cmath>

namespace LookScene {

struct Colour {
    float r, g, b;
};

inline constexpr int Width = 720;
inline constexpr int Height = 1280;

inline constexpr float CameraHeight = 3.0f;
inline constexpr float CameraZ = -6.0f;
/// Degrees the camera looks down; the horizon then lies above the picture's middle.
inline constexpr float CameraPitch = 10.0f;
inline constexpr float FieldOfView = 60.0f;

inline constexpr Colour SkyTop{0.16f, 0.36f, 0.78f};
inline constexpr Colour SkyHorizon{0.88f, 0.90f, 0.96f};
inline constexpr float FogStart = 15.0f;
inline constexpr float FogEnd = 120.0f;

/// The plain ground, from behind the camera to PlainEndZ; striped beyond it.
inline constexpr Colour Ground{0.30f, 0.58f, 0.28f};
inline constexpr Colour Stripe{0.22f, 0.46f, 0.20f};
inline constexpr float PlainEndZ = 6.0f;

/// The ring lies on the plain ground at this Z, this wide.
inline constexpr Colour Ring{0.92f, 0.22f, 0.18f};
inline constexpr float RingZ = 2.0f;
inline constexpr float RingSize = 1.6f;

/// A soft shadow lies on the plain ground left of the ring, as wide, at its Z.
inline constexpr float ShadowX = -1.9f;
inline constexpr float ShadowOpacity = 0.5f;

/// The picture row (0 at the top) of a view `degrees` below the camera's
/// level: 0 is the horizon.
inline int RowBelowLevel(float degrees) {
    constexpr float Radians = 3.14159265f / 180.0f;
    const float ndc = std::tan((CameraPitch - degrees) * Radians) / std::tan(FieldOfView * 0.5f * Radians);
    return static_cast<int>((1.0f - ndc) * 0.5f * static_cast<float>(Height));
}

inline int HorizonRow() { return RowBelowLevel(0.0f); }

/// The picture row of the ground straight ahead at `z`.
inline int GroundRow(float z) { return RowBelowLevel(std::atan(CameraHeight / (z - CameraZ)) * 180.0f / 3.14159265f); }

}  // namespace LookScene
