/*
 * Draws a pit whose edge follows a hole object's changing outline, with cracks that spread and
 * fade once the hole begins to grow. Update watches the x scale and notes when growth starts, Loop
 * turns the collider's path into a world edge at most once per frame, and Collect builds walls,
 * rim and cracks from that edge and its surroundings. While enabled, the opening is listed in the
 * context's GroundOpenings, which hands its edge to other openings and to the ground layers.
 * Meshes are kept between frames and replaced when the inputs compared here change.
 */
#include "platform/draw/GroundOpening.h"

#include <algorithm>

#include "platform/core/EngineContext.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/draw/GroundOpenings.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/DrawList.h"

namespace Engine {
namespace {

// Below this outline scale the opening has no size (as for the physics outline).
constexpr float LeastScale = 1e-4f;
// The cracks reach their length over this share of their time and fade over the last half.
constexpr float CrackSpreadShare = 0.2f;
constexpr float CrackFadeFrom = 0.5f;

}  // namespace

void GroundOpening::Describe(FieldList<GroundOpening>& f) {
    f.Field("outline", &GroundOpening::outline);
    f.Field("outlineScale", &GroundOpening::outlineScale, 0.65f).Range(0.01f, 10.0f);
    f.Field("depth", &GroundOpening::depth, 3.0f).Range(0.01f, 100.0f);
    f.Field("rimWidth", &GroundOpening::rimWidth, 0.12f).Range(0.0f, 10.0f);
    f.Field("rimHeight", &GroundOpening::rimHeight, 0.035f).Range(0.0f, 1.0f);
    f.Field("wallColor", &GroundOpening::wallColor, Color(0.42f, 0.33f, 0.25f, 1.0f));
    f.Field("rimColor", &GroundOpening::rimColor, Color(0.88f, 0.82f, 0.66f, 1.0f));
    f.Field("crackColor", &GroundOpening::crackColor, Color(0.16f, 0.12f, 0.09f, 0.8f));
    f.Field("crackCount", &GroundOpening::crackCount, 14).Range(0, 64);
    f.Field("crackReach", &GroundOpening::crackReach, 0.7f).Range(0.0f, 10.0f);
    f.Field("crackTime", &GroundOpening::crackTime, 0.9f).Range(0.0f, 10.0f);
}

void GroundOpening::OnEnable() {
    Context().Ensure<GroundOpenings>().Add(*this);
    // Shown at a size is not opening: only growth from here on cracks the rim.
    lastScale = GetTransform().LocalScale().x;
    growing = false;
}

void GroundOpening::OnDisable() {
    // Find rather than Ensure, so that disabling does not create a registry just to leave it.
    if (GroundOpenings* openings = Context().Find<GroundOpenings>()) openings->Remove(*this);
}

void GroundOpening::Update() {
    const float scale = GetTransform().LocalScale().x;
    const bool grows = scale > lastScale;
    // Only the first growing frame starts cracks. Scales 0, 0.2, 0.5, 0.5, 0.6 start them at 0.2
    // and again at 0.6, because the still frame between them cleared `growing`.
    if (grows && !growing) {
        crackStart = Time::CurrentTime();
        ++crackSeed;
    }
    growing = grows;
    lastScale = scale;
}

const PitLoop& GroundOpening::Loop() {
    const std::uint64_t frame = Time::FrameCount();
    // The transform is read on the first call in a frame, and every later caller in that frame
    // gets the same points, even if the hole has moved since.
    if (loopKnown && frame == loopFrame) return loop;
    loopKnown = true;
    loopFrame = frame;
    loop.clear();
    const PolygonCollider2D* shape = outline.Get();
    const Transform& transform = GetTransform();
    const float s = transform.LocalScale().x * outlineScale;
    if (!shape || s <= LeastScale || shape->PathCount() == 0) return loop;
    const Vec3 at = transform.Position();
    // Only position and x scale count, not rotation. With x scale 2 and outlineScale 0.65, s is
    // 1.3, so path point (0.5, -1) of a hole at x 3, z 8 lands at (3.65, 6.7).
    for (const Vec2& p : shape->GetPath(0)) loop.push_back(Vec2(at.x, at.z) + s * p);
    return loop;
}

PitShape GroundOpening::Shape() const { return {depth, rimWidth, rimHeight}; }

void GroundOpening::Collect(DrawList& list) {
    const PitLoop& edge = Loop();
    if (edge.empty()) return;
    std::vector<PitLoop> others, grounds;
    if (const GroundOpenings* openings = Context().Find<GroundOpenings>()) {
        others = openings->Loops();
        grounds = openings->GroundOutlines();
    }
    // The registry lists this opening too. Its copy equals `edge` exactly because Loop is cached
    // for the frame; left in, the pit would count as its own neighbour.
    std::erase(others, edge);
    if (!walls || edge != builtLoop || others != builtOthers || grounds != builtGrounds) {
        const PitSurroundings around{others, grounds};
        walls = std::make_shared<MeshData>(BuildPitWalls(edge, around, Shape()));
        rim = std::make_shared<MeshData>(BuildPitRim(edge, around, Shape()));
        builtLoop = edge;
        builtOthers = std::move(others);
        builtGrounds = std::move(grounds);
        ++pitBuilds;
    }
    const Mat4 world(1.0f);
    list.Add(walls, world, wallColor);
    list.Add(rim, world, rimColor);

    const float age = Time::CurrentTime() - crackStart;
    // A negative crackStart means growth has never begun, and a zero crackTime must leave here
    // before the division below.
    if (crackStart < 0.0f || crackTime <= 0.0f || age < 0.0f || age >= crackTime) return;
    const float t = age / crackTime;
    const float reach = crackReach * std::min(1.0f, t / CrackSpreadShare);
    // With crackTime 0.9 and crackReach 0.7, age 0.09 gives t 0.1, half the reach (0.35) and full
    // colour; age 0.675 gives t 0.75, full reach and half the alpha.
    const float fade = t < CrackFadeFrom ? 1.0f : 1.0f - (t - CrackFadeFrom) / (1.0f - CrackFadeFrom);
    Color crack = crackColor;
    crack.a *= fade;
    // Built again only while they spread or when the pit is: while they fade only their colour changes.
    const CrackKey key{reach, crackSeed, crackCount, pitBuilds};
    if (!cracks || builtCracks != key) {
        const PitSurroundings around{builtOthers, builtGrounds};
        cracks = std::make_shared<MeshData>(BuildRimCracks(edge, around, Shape(), crackCount, reach, crackSeed));
        builtCracks = key;
    }
    list.Add(cracks, world, crack);
}

}  // namespace Engine
