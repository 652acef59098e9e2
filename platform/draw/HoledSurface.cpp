/*
 * Draws a flat ground layer with the current openings cut out of it. Surface fetches the world
 * loops from GroundOpenings, brings them into the layer's own space and has CutOutline triangulate
 * the outline minus those loops; Collect then places the mesh with the same Model matrix. The mesh
 * is kept until the local holes differ, so a still scene costs a comparison, not a triangulation.
 * The layer also registers itself while enabled, which lets pits read its uncut outline through
 * WorldOutline.
 */
#include "platform/draw/HoledSurface.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/draw/GroundOpenings.h"
#include "platform/draw/PatternFields.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/RegionTriangles.h"
#include "platform/render/DrawList.h"

namespace Engine {
namespace {

/// The loop turned to start at a corner outside every other hole, so that the
/// tessellator, which tells holes from islands by a path's first corner, takes
/// an overlapping hole as a hole; empty when the loop lies wholly inside another.
PitLoop StartingOutsideOthers(const PitLoop& loop, const std::vector<PitLoop>& holes, std::size_t self) {
    // The corners keep their cyclic order, so the shape and winding stay the same. If A of A, B,
    // C, D lies inside another hole and B does not, the result is B, C, D, A.
    for (std::size_t i = 0; i < loop.size(); ++i) {
        bool outside = true;
        for (std::size_t h = 0; h < holes.size() && outside; ++h) {
            if (h != self && LoopContains(holes[h], loop[i])) outside = false;
        }
        if (!outside) continue;
        PitLoop turned(loop.begin() + static_cast<std::ptrdiff_t>(i), loop.end());
        turned.insert(turned.end(), loop.begin(), loop.begin() + static_cast<std::ptrdiff_t>(i));
        return turned;
    }
    return {};
}

}  // namespace

bool CutOutline(const PitLoop& outline, const std::vector<PitLoop>& holes, MeshData& out, std::string& error) {
    std::vector<std::vector<Vec2>> paths{outline};
    for (std::size_t h = 0; h < holes.size(); ++h) {
        PitLoop turned = StartingOutsideOthers(holes[h], holes, h);
        // An empty result is a hole wholly inside another, whose area the outer one already
        // removes. Loops under three corners enclose nothing and are dropped as well.
        if (turned.size() >= 3) paths.push_back(std::move(turned));
    }
    RegionTriangles cut;
    // A failure returns before `out` is touched, so the caller keeps whatever mesh it passed in.
    if (!TriangulateRegion(paths, cut, error)) return false;
    out = {};
    out.vertices.reserve(cut.vertices.size());
    // The 2D y becomes z, with height 0 and an upward normal, matching how outlines are read from
    // the x–z plane elsewhere here.
    for (const Vec2& p : cut.vertices) out.vertices.push_back({Vec3(p.x, 0.0f, p.y), Vec3(0.0f, 1.0f, 0.0f), 1.0f});
    for (const MeshTriangle& t : cut.triangles) out.indices.insert(out.indices.end(), {t[0], t[1], t[2]});
    OrientTriangles(out);
    return true;
}

void HoledSurface::Describe(FieldList<HoledSurface>& f) {
    f.Field("color", &HoledSurface::color, Color::White());
    f.Field("offset", &HoledSurface::offset, Vec3(0.0f));
    f.Field("size", &HoledSurface::size, Vec2(1.0f));
    DescribePatternFields(f, &HoledSurface::pattern, &HoledSurface::patternColor, &HoledSurface::patternScale);
}

void HoledSurface::OnEnable() { Context().Ensure<GroundOpenings>().Add(*this); }

void HoledSurface::OnDisable() {
    if (GroundOpenings* openings = Context().Find<GroundOpenings>()) openings->Remove(*this);
}

PitLoop HoledSurface::WorldOutline() const {
    const Mat4 model = Model();
    PitLoop outline = Outline();
    for (Vec2& p : outline) {
        const Vec4 world = model * Vec4(p.x, 0.0f, p.y, 1.0f);
        p = {world.x, world.z};
    }
    return outline;
}

Mat4 HoledSurface::Model() const { return glm::translate(GetTransform().LocalToWorldMatrix(), offset); }

PitLoop HoledSurface::Outline() const {
    const PolygonCollider2D* polygon = GetComponent<PolygonCollider2D>();
    // A polygon lying in another plane is passed over in favour of the `size` rectangle, since its
    // 2D points would not be x and z.
    if (polygon && polygon->Plane() == PolygonPlane::XZ && polygon->PathCount() > 0) return polygon->GetPath(0);
    const Vec2 half = 0.5f * size;
    return {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
}

std::shared_ptr<const MeshData> HoledSurface::Surface() {
    std::vector<PitLoop> holes;
    if (const GroundOpenings* openings = Context().Find<GroundOpenings>()) {
        // Inverts the very matrix Collect draws with, `offset` included, so the cut lands back on
        // the world edge of the pit. The object's scale must not be zero, or there is no inverse.
        const Mat4 toLocal = glm::inverse(Model());
        for (PitLoop loop : openings->Loops()) {
            for (Vec2& p : loop) {
                const Vec4 local = toLocal * Vec4(p.x, 0.0f, p.y, 1.0f);
                p = {local.x, local.z};
            }
            holes.push_back(std::move(loop));
        }
    }
    // Comparing local holes also catches a layer that moves under a still opening. With no
    // openings the list stays empty, and a moving layer keeps its mesh because only Model changes.
    if (built && holes == builtHoles) return surface;
    built = true;
    // Recorded before the cut is tried, so a failing set of holes is not triangulated again every
    // frame, only once the holes change.
    builtHoles = holes;
    auto made = std::make_shared<MeshData>();
    std::string error;
    if (!CutOutline(Outline(), holes, *made, error)) {
        // Logs the first failure of a run; a later success arms the message again.
        if (!reportedFailure) {
            Log::Error("HoledSurface on '", Object().Path(), "': the surface could not be cut by ", holes.size(),
                       " openings (", error, "); it draws what was cut");
        }
        reportedFailure = true;
    } else {
        reportedFailure = false;
    }
    surface = made->Empty() ? nullptr : std::move(made);
    return surface;
}

void HoledSurface::Collect(DrawList& list) {
    if (std::shared_ptr<const MeshData> drawn = Surface()) {
        list.Add(std::move(drawn), Model(), color, PatternOf(pattern, patternColor, patternScale));
    }
}

}  // namespace Engine
