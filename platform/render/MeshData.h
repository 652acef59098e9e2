#pragma once
// A mesh as the renderer draws it: vertices with a normal, a shade factor
// (1 for lit surfaces, lower to darken, e.g. the deep walls of a hole) and a
// radial fade (to draw a soft round spot on a flat mesh), and triangles as
// index triples. Front faces are those whose corners a, b, c give
// cross(b - a, c - a) along the outward normal, as in the physics meshes.

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace Engine {

struct MeshVertex {
    Vec3 position{0.0f};
    Vec3 normal{0.0f, 1.0f, 0.0f};
    /// Multiplies the lit colour: 1 leaves it, 0 makes it black.
    float shade = 1.0f;
    /// 1 fades the copy's opacity with the distance from the mesh's Y axis,
    /// from opaque on the axis to clear at a radius of 0.5 and beyond (a soft
    /// round spot, exact at any size); 0 leaves it.
    float fade = 0.0f;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    /// Three indices per triangle, each below vertices.size().
    std::vector<std::uint32_t> indices;

    bool Empty() const { return indices.empty(); }
};

/// Turns every triangle of `mesh` so that its front side faces along the
/// average normal of its corners.
void OrientTriangles(MeshData& mesh);

}  // namespace Engine
