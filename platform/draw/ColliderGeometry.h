#pragma once
// The drawn form of a flat ground mesh (the holed ground the physics builds):
// its surface, turned to face up, and, when a depth is given, walls that hang
// from every open edge of the surface down to that depth. Seen from above, the
// walls of an opening read as the inside of a real hole; they darken towards
// the bottom so that the hole looks deep.

#include "platform/render/MeshData.h"

namespace Engine {

class Mesh;

/// `depth` in the mesh's units; 0 or less gives the surface alone.
MeshData BuildColliderGeometry(const Mesh& surface, float depth);

}  // namespace Engine
