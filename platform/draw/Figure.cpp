#include "platform/draw/Figure.h"

#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/draw/BlobShadow.h"
#include "platform/draw/FigurePose.h"
#include "platform/render/DrawList.h"

namespace Engine {
namespace {

constexpr float ShadowDiameter = 0.62f;  // of the figure's height
// Successive figures are offset by the golden ratio in their motion cycles.
constexpr float CycleStep = 0.618034f;
// Figures shorter than this on screen (pixels) have their body and head drawn
// at low detail, where the facets of the coarser primitives are under half a
// pixel deep; their limbs and eyes, thinner, at the lowest below the second.
constexpr float LowDetailBelow = 240.0f;
constexpr float LowestThinBelow = 120.0f;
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
    const Mat4 world = transform.LocalToWorldMatrix();
    const Vec3 feet = transform.Position();
    const float scaledHeight = height * transform.LossyScale().x;
    const float pixels = list.PixelsAcross(scaledHeight, feet);
    const Detail detail = pixels < LowDetailBelow ? Detail::Low : Detail::Full;
    const Detail thinDetail = pixels < LowestThinBelow ? Detail::Lowest : Detail::Low;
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
    AddBlobShadow(list, feet, ShadowDiameter * scaledHeight);
}

}  // namespace Engine
