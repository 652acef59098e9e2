#pragma once
// A polygon outline of several paths in a plane of its object: path 0 is the
// outer outline; every further path is a hole, a path inside a hole an
// island. The region is the outline minus the holes (plus the islands),
// whichever way each path runs; a hole may reach over the outline's edge and
// then cuts it back. It does not collide by itself; CreateMesh turns it into
// a 3D mesh that a MeshCollider can take.
//
// The plane is the object's local x–y plane (2D x, y → local x, y, 0) or, for
// ground outlines, its x–z plane (2D x → local x, 2D y → local z, faces up).

#include <span>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/physics/Mesh.h"

namespace Engine {

enum class PolygonPlane { XY = 0, XZ = 1 };

class PolygonCollider2D final : public Component {
public:
    static constexpr std::string_view TypeName = "PolygonCollider2D";

    /// Number of paths; growing adds empty paths, shrinking drops the last ones.
    int PathCount() const { return int(paths.size()); }
    void SetPathCount(int count);
    /// Points of path `index` in the polygon's own 2D coordinates; an index out
    /// of range logs an error and gives an empty path.
    const std::vector<Vec2>& GetPath(int index) const;
    /// Replaces path `index` (reusing its memory); an index out of range logs an error.
    void SetPath(int index, std::span<const Vec2> points);

    PolygonPlane Plane() const { return plane; }
    void SetPlane(PolygonPlane value) { plane = value; }

    /// A new mesh of the polygon's region, triangulated by GLU, facing the
    /// plane's +z (x–y) or +y (x–z) side. The object's scale is always applied;
    /// its world rotation and position only when asked, as the body's placement.
    /// A bad polygon (a path with fewer than 3 points, zero area or a NaN or
    /// infinite point; a path through itself; holes through each other) logs
    /// an error naming the object and the path: unusable paths are left out,
    /// crossing ones are split where they cross, and the mesh is what remains
    /// (of a path through itself, the part winding the way most of it does;
    /// possibly empty). Never null.
    MeshHandle CreateMesh(bool useBodyPosition, bool useBodyRotation) const;

    static void Describe(FieldList<PolygonCollider2D>& f) {
        f.Field("paths", &PolygonCollider2D::paths);
        f.Field("plane", &PolygonCollider2D::plane, PolygonPlane::XY);
    }

private:
    std::vector<std::vector<Vec2>> paths;
    PolygonPlane plane;
};

}  // namespace Engine
