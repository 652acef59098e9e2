#include "platform/draw/Figure.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/animation/Animator.h"
#include "platform/core/EngineContext.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/draw/BlobShadow.h"
#include "platform/draw/FigurePose.h"
#include "platform/draw/GroundOpenings.h"
#include "platform/render/DrawList.h"

namespace Engine {
namespace {

constexpr float ShadowDiameter = 0.62f;  // of the figure's height
// Successive figures are offset by the golden ratio in their motion cycles.
constexpr float CycleStep = 0.618034f;
// The detail of a part follows the figure's height on screen (pixels): each
// level is used while its facets stray less than about 0.7 pixel from the
// round shape they stand for (6 segments around up to a radius of 5 pixels,
// 12 up to 20). The body and head are about 0.3 of the height across, the
// limbs and eyes 0.12 or less.
struct DetailSteps {
    float lowFrom;
    float fullFrom;
};
constexpr DetailSteps BodySteps{36.0f, 140.0f};
constexpr DetailSteps ThinSteps{88.0f, 340.0f};

Detail DetailFor(float pixels, const DetailSteps& steps) {
    return pixels < steps.lowFrom ? Detail::Lowest : pixels < steps.fullFrom ? Detail::Low : Detail::Full;
}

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
    const Detail detail = DetailFor(pixels, BodySteps), thinDetail = DetailFor(pixels, ThinSteps);
    for (std::size_t i = 0; i < FigurePartCount; ++i) {
        const auto name = static_cast<FigurePartName>(i);
        if (pixels < EyesBelow && IsEye(name)) continue;
        const FigurePart& part = pose.parts[i];
        Color c{color.r * part.tone, color.g * part.tone, color.b * part.tone, color.a};
        c.r += (1.0f - c.r) * part.lighten;
        c.g += (1.0f - c.g) * part.lighten;
        c.b += (1.0f - c.b) * part.lighten;
        list.Add(part.primitive, world * part.model, c, IsThin(name) ? thinDetail : detail);
    }
    AddBlobShadow(list, feet, ShadowDiameter * scaledHeight, Context().Find<GroundOpenings>());
}

}  // namespace Engine
