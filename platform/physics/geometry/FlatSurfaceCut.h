#pragma once
// Re-cuts a flat triangle mesh (every vertex in one plane) into few compact
// triangles covering the same surface: the mesh is projected onto its plane,
// rewritten as trapezoids (SlabDecomposition) and each trapezoid lifted back
// as at most two triangles. Slabs are cut across the mesh's longer side, so
// thin slabs only cover the band of the holes along the shorter side and
// everything beyond that band merges into few large pieces.

#include <vector>

#include "platform/physics/Mesh.h"

namespace Engine {

class FlatSurfaceCut {
public:
    /// Writes the re-cut surface into `outVertices` / `outTriangles` (cleared
    /// first; three vertices per triangle, facing as the largest input
    /// triangle does) and returns true; returns false, leaving them untouched,
    /// when the mesh is not flat or no triangle has any area.
    static bool Run(const std::vector<Vec3>& vertices, const std::vector<MeshTriangle>& triangles,
                    std::vector<Vec3>& outVertices, std::vector<MeshTriangle>& outTriangles);
};

}  // namespace Engine
