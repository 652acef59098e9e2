#include "platform/draw/BlobShadow.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/draw/GroundOpenings.h"
#include "platform/graphics/Color.h"
#include "platform/render/DrawList.h"

namespace Engine {
namespace {

// Drawn while the feet are above this depth below the ground (units): a
// thing sinking into an opening loses its shadow at once.
constexpr float ShadowBelow = -0.05f;
// Just above the ground, so that it never fights the ground's depth.
constexpr float ShadowLift = 0.012f;
// Opacity at the shadow's middle, on the ground.
constexpr float ShadowOpacity = 0.34f;
// Risen this many diameters above the ground, the shadow is gone.
constexpr float FadeHeight = 2.0f;
// Risen, the shadow shrinks to this share of its size before it is gone.
constexpr float RisenSize = 0.6f;

}  // namespace

void AddBlobShadow(DrawList& list, const Vec3& feet, float diameter, const GroundOpenings* openings) {
    const float above = feet.y - GroundHeight;
    if (above <= ShadowBelow || diameter <= 0.0f) return;
    const float risen = std::clamp(above / (FadeHeight * diameter), 0.0f, 1.0f);
    if (risen >= 1.0f) return;
    const float size = diameter * (1.0f - (1.0f - RisenSize) * risen);
    const float share = openings ? openings->ShadowShare(Vec2(feet.x, feet.z), 0.5f * size) : 1.0f;
    if (share <= 0.0f) return;
    const Mat4 model = glm::scale(glm::translate(Mat4(1.0f), Vec3(feet.x, GroundHeight + ShadowLift, feet.z)), Vec3(size, 1.0f, size));
    list.Add(Primitive::Shadow, model, Color(0.0f, 0.0f, 0.0f, ShadowOpacity * (1.0f - risen) * share));
}

}  // namespace Engine
