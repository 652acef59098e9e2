#pragma once
// Vector, quaternion and matrix types of the engine, with the rotation
// conventions every layer shares: Euler angles in degrees, applied Z, then X,
// then Y (yaw last); +Z is forward, +X right, +Y up.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float Rad2Deg = 57.29578f;
inline constexpr float Deg2Rad = 1.0f / Rad2Deg;

inline Quat IdentityQuat() { return Quat(1.0f, 0.0f, 0.0f, 0.0f); }

/// Rotation from Euler angles in degrees (Z first, then X, then Y).
Quat EulerToQuat(const Vec3& degrees);
/// Euler angles in degrees (each in [0, 360)) that EulerToQuat turns back into `rotation`.
Vec3 QuatToEuler(const Quat& rotation);
/// Rotation of `degrees` about `axis` (need not be normalised; a zero axis gives identity).
Quat AngleAxis(float degrees, const Vec3& axis);
/// Angle in [0, 360).
float NormalizeAngle(float degrees);

/// Linear interpolation of scalars without clamping.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

}  // namespace Engine
