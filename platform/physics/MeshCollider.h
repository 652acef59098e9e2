#pragma once
// A collider shaped by a triangle mesh in the object's local space (scaled by
// the object's world scale). The mesh is shared: the collider keeps it alive
// and it can be replaced at run time; the collision shape is rebuilt inside
// SetSharedMesh. A flat mesh (every vertex in one plane) collides as the same
// surface re-cut into few compact triangles, which boxes resting on it touch
// far fewer of than the tessellator's long slivers. On a dynamic body the mesh
// collides as its convex hull, since moving concave meshes are not simulated.

#include "platform/physics/Collider.h"
#include "platform/physics/Mesh.h"

namespace Engine {

class MeshCollider final : public Collider {
public:
    static constexpr std::string_view TypeName = "MeshCollider";

    ColliderKind Kind() const override { return ColliderKind::Mesh; }

    /// The mesh; nullptr (collides with nothing) until one is set.
    const MeshHandle& SharedMesh() const { return mesh; }
    void SetSharedMesh(MeshHandle value);

    static void Describe(FieldList<MeshCollider>& f) { f.Base<Collider>(); }

private:
    MeshHandle mesh;
};

}  // namespace Engine
