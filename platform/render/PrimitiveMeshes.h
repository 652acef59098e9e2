#pragma once
// Builds the vertices and triangles of the built-in primitives (see
// Primitive.h for their sizes). Curved shapes are cut into 12 segments around
// and 3 rings per rounded cap at full detail, 6 and 2 at low detail, and 4
// and 1 at the lowest.

#include "platform/render/MeshData.h"
#include "platform/render/Primitive.h"

namespace Engine {

/// The mesh of `primitive` at `detail`, centred on the origin, front faces outward.
MeshData BuildPrimitive(Primitive primitive, Detail detail = Detail::Full);

}  // namespace Engine
