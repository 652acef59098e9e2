#pragma once
// Builds the vertices and triangles of the built-in primitives (see
// Primitive.h for their sizes). Curved shapes use 24 segments around.

#include "platform/render/MeshData.h"
#include "platform/render/Primitive.h"

namespace Engine {

/// The mesh of `primitive`, centred on the origin, front faces outward.
MeshData BuildPrimitive(Primitive primitive);

}  // namespace Engine
