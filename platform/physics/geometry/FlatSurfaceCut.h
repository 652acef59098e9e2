#pragma once
// Re-cuts a flat triangle mesh (every vertex in one plane) into few compact
// triangles covering the same surface: the mesh is projected onto its plane,
// rewritten as trapezoids (SlabDecomposition) and each trapezoid lifted back
// as at most two triangles. Slabs are cut across the mesh's longer side, so
// thin slabs only cover the band of the holes along the shorter side and
// everything beyond that band merges into few large pieces.
//
// The same trapezoids can also be had as convex pieces (Pieces): each is split
// into the rectangle between its slanted edges and the triangles those edges
// leave, so that only pieces touching a hole's outline are not rectangles.

#include <array>
#include <vector>

#include "platform/physics/Mesh.h"

namespace Engine {

/// A convex piece of a flat surface: its corners in order around it (three or
/// four), and whether it is a rectangle whose sides run along the axes.
struct FlatPiece {
    std::array<Vec3, 4> corners;
    int cornerCount;
    bool axisRectangle;
};

class FlatSurfaceCut {
public:
    /// Writes the re-cut surface into `outVertices` / `outTriangles` (cleared
    /// first; three vertices per triangle, facing as the largest input
    /// triangle does) and returns true; returns false, leaving them untouched,
    /// when the mesh is not flat or no triangle has any area.
    static bool Run(const std::vector<Vec3>& vertices, const std::vector<MeshTriangle>& triangles,
                    std::vector<Vec3>& outVertices, std::vector<MeshTriangle>& outTriangles);
    /// Writes the surface as convex pieces into `outPieces` (cleared first) and
    /// its unit normal, facing as the largest input triangle does, into
    /// `outNormal`; returns false, leaving them untouched, as Run does.
    static bool Pieces(const std::vector<Vec3>& vertices, const std::vector<MeshTriangle>& triangles,
                       std::vector<FlatPiece>& outPieces, Vec3& outNormal);
};

}  // namespace Engine
