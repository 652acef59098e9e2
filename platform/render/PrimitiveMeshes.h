#pragma once
// Builds the vertices and triangles of the built-in primitives (see
// Primitive.h for their sizes). Curved shapes are cut into 48 segments around
// and 12 rings per rounded cap at full detail (smooth on a portrait screen
// even where one fills much of it), 12 and 3 at low detail, and 6 and 2 at
// the lowest. The soft shadow is a square with a radial fade at every detail.

#include "platform/render/MeshData.h"
#include "platform/render/Primitive.h"

namespace Engine {

/// The mesh of `primitive` at `detail`, centred on the origin, front faces outward.
MeshData BuildPrimitive(Primitive primitive, Detail detail = Detail::Full);

}  // namespace Engine
