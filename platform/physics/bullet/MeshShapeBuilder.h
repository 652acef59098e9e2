#pragma once
// Bullet shapes of triangle meshes. A static mesh becomes a BVH triangle-mesh
// shape; a flat one is first re-cut into compact trapezoids (SlabDecomposition)
// so that it is the same surface in far fewer touching triangles. A mesh on a
// dynamic body becomes its convex hull.

#include <vector>

#include "platform/physics/Mesh.h"
#include "platform/physics/bullet/BuiltShape.h"

namespace Engine::PhysicsInternal {

class MeshShapeBuilder {
public:
    /// Fills `out` with a static triangle-mesh shape of the (already scaled)
    /// vertices; leaves `out.shape` empty when no triangle has any area.
    static void BuildStatic(const std::vector<Vec3>& vertices, const std::vector<MeshTriangle>& triangles, BuiltShape& out);
    /// Fills `out` with the convex hull of the (already scaled) vertices.
    static void BuildConvex(const std::vector<Vec3>& vertices, BuiltShape& out);
};

}  // namespace Engine::PhysicsInternal
