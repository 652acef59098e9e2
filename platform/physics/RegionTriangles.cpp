/*
 * Runs the thread's polygon tessellator on plain paths and moves its vertices and triangles into
 * the result, replacing what was there.
 */
#include "platform/physics/RegionTriangles.h"

#include "platform/physics/geometry/PolygonTessellator.h"

namespace Engine {

bool TriangulateRegion(std::span<const std::vector<Vec2>> paths, RegionTriangles& out, std::string& error) {
    Triangulation cut;
    // Every path is passed as usable: no PolygonCheck runs here, unlike in
    // PolygonCollider2D::CreateMesh.
    const std::vector<bool> usable(paths.size(), true);
    const bool ok = PolygonTessellator::ForThisThread().Tessellate(paths, usable, cut, error);
    out.vertices = std::move(cut.vertices);
    out.triangles = std::move(cut.triangles);
    return ok;
}

}  // namespace Engine
