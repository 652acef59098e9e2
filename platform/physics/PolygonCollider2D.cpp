/*
 * Keeps a polygon's paths and turns them into a 3D mesh on request. CreateMesh checks the paths,
 * tessellates the usable ones in 2D, then places the vertices in the chosen plane with the
 * object's scale and, if asked, its rotation and position. The setters only store data, so a mesh
 * made earlier does not follow later edits.
 */
#include "platform/physics/PolygonCollider2D.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/geometry/PolygonCheck.h"
#include "platform/physics/geometry/PolygonTessellator.h"

namespace Engine {

void PolygonCollider2D::SetPathCount(int count) {
    if (count < 0) {
        Log::Error("PolygonCollider2D on '", Object().Path(), "': path count ", count, " refused");
        return;
    }
    paths.resize(std::size_t(count));
}

const std::vector<Vec2>& PolygonCollider2D::GetPath(int index) const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::vector<Vec2> empty;
    if (index < 0 || index >= PathCount()) {
        Log::Error("PolygonCollider2D on '", Object().Path(), "': no path ", index, " (it has ", PathCount(), ")");
        return empty;
    }
    return paths[std::size_t(index)];
}

void PolygonCollider2D::SetPath(int index, std::span<const Vec2> points) {
    if (index < 0 || index >= PathCount()) {
        Log::Error("PolygonCollider2D on '", Object().Path(), "': cannot write path ", index, " (it has ", PathCount(), ")");
        return;
    }
    paths[std::size_t(index)].assign(points.begin(), points.end());
}

MeshHandle PolygonCollider2D::CreateMesh(bool useBodyPosition, bool useBodyRotation) const {
    // Problems are logged but do not stop the work; check.usable tells the tessellator which paths
    // to take.
    const PolygonCheck check = PolygonCheck::Run(paths);
    for (const std::string& problem : check.problems) {
        Log::Error("PolygonCollider2D on '", Object().Path(), "': ", problem);
    }
    Triangulation triangulation;
    std::string error;
    // A failure is logged and the code carries on with whatever the triangulation holds, so
    // callers still get a mesh, possibly an empty one.
    if (!PolygonTessellator::ForThisThread().Tessellate(paths, check.usable, triangulation, error)) {
        Log::Error("PolygonCollider2D on '", Object().Path(), "': tessellation failed: ", error);
    }

    const Transform& transform = GetTransform();
    const Vec3 scale = transform.LossyScale();
    const Quat rotation = useBodyRotation ? transform.Rotation() : IdentityQuat();
    const Vec3 position = useBodyPosition ? transform.Position() : Vec3(0.0f);
    std::vector<Vec3> vertices;
    vertices.reserve(triangulation.vertices.size());
    for (const Vec2& p : triangulation.vertices) {
        const Vec3 local = plane == PolygonPlane::XZ ? Vec3(p.x, 0.0f, p.y) : Vec3(p.x, p.y, 0.0f);
        // Scale comes first, along the object's own axes, then rotation, then position. In the x–z
        // plane with scale (2, 1, 1), the point (2, 3) becomes (4, 0, 3) before it is turned and
        // moved.
        vertices.push_back(position + rotation * (scale * local));
    }
    // Counter-clockwise in 2D faces +z in the x–y plane but -y in the x–z plane.
    if (plane == PolygonPlane::XZ) {
        // The triangle (0,0), (1,0), (0,1) becomes (0,0,0), (1,0,0), (0,0,1), whose normal is
        // (0,-1,0); swapping two corners turns it to (0,1,0).
        for (MeshTriangle& t : triangulation.triangles) std::swap(t[1], t[2]);
    }
    return Mesh::Create(std::move(vertices), std::move(triangulation.triangles));
}

}  // namespace Engine
