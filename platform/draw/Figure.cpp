#include "platform/draw/Figure.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/animation/Animator.h"
#include "platform/core/EngineContext.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/draw/FigurePose.h"
#include "platform/draw/GroundOpenings.h"
#include "platform/render/DrawList.h"

namespace Engine {
namespace {

// The shadow is drawn while the feet are above this height (units), just above the ground.
constexpr float ShadowBelow = -0.05f;
constexpr float ShadowHeight = 0.012f;
constexpr float ShadowDiameter = 0.62f;  // of the figure's height
constexpr Color ShadowColor{0.0f, 0.0f, 0.0f, 0.22f};
// Successive figures are offset by the golden ratio in their motion cycles.
constexpr float CycleStep = 0.618034f;
// Figures shorter than this on screen (pixels) are drawn at low detail, where
// the facets of the coarser primitives are too small to notice; their limbs
// and eyes, a few pixels thick, at the lowest.
constexpr float LowDetailBelow = 80.0f;
// Below this (pixels) the eyes, a twentieth of the height, would be specks and are left out.
constexpr float EyesBelow = 48.0f;

bool IsEye(FigurePartName name) { return name == FigurePartName::LeftEye || name == FigurePartName::RightEye; }

bool IsThin(FigurePartName name) { return name != FigurePartName::Body && name != FigurePartName::Head; }

}  // namespace

void Figure::Describe(FieldList<Figure>& f) {
    f.Field("color", &Figure::color, Color::White());
    f.Field("height", &Figure::height, 1.0f).Range(0.01f, 100.0f);
}

void Figure::Awake() {
    static float nextOffset = 0.0f;
    cycleOffset = nextOffset;
    nextOffset = std::fmod(nextOffset + CycleStep, 1.0f);
}

void Figure::Collect(DrawList& list) {
    const Animator* animator = GetComponent<Animator>();
    const FigurePose pose = animator ? PoseFigure(animator->CurrentState(), animator->StateTime(), height, cycleOffset)
                                     : PoseFigure("Idle", Time::CurrentTime(), height, cycleOffset);
    const Transform& transform = GetTransform();
    const Vec3 middle(0.0f, 0.5f * height, 0.0f);
    const Mat4 world = transform.LocalToWorldMatrix() * glm::translate(Mat4(1.0f), middle) * glm::mat4_cast(spin) *
                       glm::translate(Mat4(1.0f), -middle);
    const Vec3 feet = transform.Position();
    const float scaledHeight = height * transform.LossyScale().x;
    const float pixels = list.PixelsAcross(scaledHeight, feet);
    const bool far = pixels < LowDetailBelow;
    const Detail detail = far ? Detail::Low : Detail::Full;
    for (std::size_t i = 0; i < FigurePartCount; ++i) {
        const auto name = static_cast<FigurePartName>(i);
        if (pixels < EyesBelow && IsEye(name)) continue;
        const FigurePart& part = pose.parts[i];
        Color c{color.r * part.tone, color.g * part.tone, color.b * part.tone, color.a};
        c.r += (1.0f - c.r) * part.lighten;
        c.g += (1.0f - c.g) * part.lighten;
        c.b += (1.0f - c.b) * part.lighten;
        list.Add(part.primitive, world * part.model, c, far && IsThin(name) ? Detail::Lowest : detail);
    }
    if (feet.y > ShadowBelow) {
        const float diameter = ShadowDiameter * scaledHeight;
        // No shadow falls on an opening in the ground: it fades out towards the edge.
        Color shade = ShadowColor;
        if (const GroundOpenings* openings = Context().Find<GroundOpenings>()) {
            shade.a *= openings->ShadowShare(Vec2(feet.x, feet.z), 0.5f * diameter);
        }
        const Mat4 shadow = glm::scale(glm::translate(Mat4(1.0f), Vec3(feet.x, ShadowHeight, feet.z)), Vec3(diameter, 1.0f, diameter));
        list.Add(Primitive::Disc, shadow, shade, detail);
    }
}

}  // namespace Engine
