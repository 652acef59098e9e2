#pragma once
// Bullet shapes of triangle meshes: a BVH triangle-mesh shape of the mesh's
// own triangles, a compound of the convex pieces of a flat mesh
// (FlatSurfaceCut::Pieces), or the mesh's convex hull.

#include <vector>

#include "platform/physics/Mesh.h"
#include "platform/physics/bullet/BuiltShape.h"

namespace Engine::PhysicsInternal {

class MeshShapeBuilder {
public:
    /// Fills `out` with a static shape of the (already scaled) vertices: the
    /// flat mesh's pieces when `compactFlat` is set and the mesh is flat, else
    /// its triangles; leaves `out.shape` empty when there is nothing to collide.
    static void BuildStatic(const std::vector<Vec3>& vertices, const std::vector<MeshTriangle>& triangles,
                            bool compactFlat, BuiltShape& out);
    /// Fills `out` with the convex hull of the (already scaled) vertices.
    static void BuildConvex(const std::vector<Vec3>& vertices, BuiltShape& out);
};

}  // namespace Engine::PhysicsInternal
