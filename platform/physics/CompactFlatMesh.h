#pragma once
// The surface a MeshCollider with the compactFlat option collides as, for
// code that builds the same collision surface itself or wants to see it.

#include "platform/physics/Mesh.h"

namespace Engine {

/// A new mesh of the same surface as the flat `mesh` (every vertex in one
/// plane), re-cut into few compact triangles facing the way the mesh does;
/// nullptr when `mesh` is not flat or has no triangle with any area.
MeshHandle CompactFlatMesh(const Mesh& mesh);

}  // namespace Engine
