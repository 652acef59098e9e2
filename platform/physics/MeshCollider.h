#pragma once
// A collider shaped by a triangle mesh in the object's local space (scaled by
// the object's world scale). The mesh is shared: the collider keeps it alive
// and it can be replaced at run time; the collision shape is rebuilt inside
// SetSharedMesh. The mesh collides as the triangles it is given, a surface
// without inside, unless one of the options below says otherwise.
//
// - convex: the mesh collides as the convex hull of its vertices, a solid
//   volume. A convex trigger reports bodies anywhere inside it, not only those
//   crossing its surface. A mesh on a dynamic body always collides as its
//   convex hull, since moving concave meshes are not simulated.
// - compactFlat: a flat mesh (every vertex in one plane) collides as the same
//   surface re-cut into few convex pieces (see CompactFlatMesh for the
//   surface): a rectangle along the axes is a thin box under the surface, the
//   pieces an opening's slanted edges cut off keep their triangles. Boxes
//   resting on a holed ground meet a box or two where the tessellator's long
//   slivers gave them many triangles, which makes a crowd on such a ground
//   step about twice as fast as on the plain triangles. A mesh that is not
//   flat keeps its triangles.

#include "platform/physics/Collider.h"
#include "platform/physics/Mesh.h"

namespace Engine {

class MeshCollider final : public Collider {
public:
    static constexpr std::string_view TypeName = "MeshCollider";

    ColliderKind Kind() const override { return ColliderKind::Mesh; }

    /// The mesh; nullptr (collides with nothing) until one is set. Setting the
    /// mesh it already holds rebuilds nothing, unless that mesh was destroyed.
    const MeshHandle& SharedMesh() const { return mesh; }
    void SetSharedMesh(MeshHandle value);

    bool Convex() const { return convex; }
    void SetConvex(bool value);
    bool CompactFlat() const { return compactFlat; }
    void SetCompactFlat(bool value);

    static void Describe(FieldList<MeshCollider>& f) {
        f.Base<Collider>();
        f.Field("convex", &MeshCollider::convex, false);
        f.Field("compactFlat", &MeshCollider::compactFlat, false);
    }

private:
    MeshHandle mesh;
    bool convex;
    bool compactFlat;
};

}  // namespace Engine
