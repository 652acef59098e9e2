#pragma once
// A mesh as the renderer draws it: vertices with a normal, a shade factor
// (1 for lit surfaces, lower to darken, e.g. the deep walls of a hole) and an
// opacity factor (lower to fade a soft edge), and triangles as index triples. Front faces are those whose corners a, b, c give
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
    /// Multiplies the copy's opacity: soft edges fade to 0.
    float opacity = 1.0f;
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
