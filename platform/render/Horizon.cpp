#include "platform/render/Horizon.h"

#include <cmath>

namespace Engine {
namespace {

// Stands for "far off the picture" when the horizon cannot be projected.
constexpr float FarOff = 1e6f;
// Below this horizontal part a view counts as looking straight up or down.
constexpr float LeastLevel = 1e-4f;

}  // namespace

float HorizonHeight(const Mat4& viewProjection, const Vec3& forward) {
    const Vec2 level(forward.x, forward.z);
    const float length = glm::length(level);
    if (length < LeastLevel) return forward.y < 0.0f ? FarOff : -FarOff;
    // The point at infinity straight ahead on the level.
    const Vec4 clip = viewProjection * Vec4(level.x / length, 0.0f, level.y / length, 0.0f);
    if (clip.w <= 0.0f) return forward.y < 0.0f ? FarOff : -FarOff;
    return clip.y / clip.w;
}

}  // namespace Engine
