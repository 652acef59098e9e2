#pragma once
// Triangles of a region of the plane given as paths, for code outside the
// physics that needs the same cut as a polygon collider's mesh: path 0 is the
// outline, every further path a hole, or an island when it lies inside an odd
// number of the other further paths (told by its first point).

#include <span>
#include <string>
#include <vector>

#include "platform/physics/Mesh.h"

namespace Engine {

struct RegionTriangles {
    std::vector<Vec2> vertices;
    /// Counter-clockwise in the plane of the paths.
    std::vector<MeshTriangle> triangles;
};

/// Fills `out`; false with `error` set when the tessellator fails (`out` then
/// holds what was made before it).
bool TriangulateRegion(std::span<const std::vector<Vec2>> paths, RegionTriangles& out, std::string& error);

}  // namespace Engine
