#pragma once
// Rewrites a flat region given as triangles into few, compact trapezoids. The
// region is cut into vertical slabs at every vertex's x; inside a slab each
// triangle covers one trapezoid, and trapezoids stacked edge to edge merge into
// one. Neighbouring slabs' trapezoids bounded by the same two lines merge too.
// The union of the trapezoids is exactly the union of the triangles, but long
// slivers (a tessellator fans them from a hole to far corners) disappear: a
// rectangle with a hole becomes two full-height rectangles beside the hole and
// one trapezoid above and below each hole edge.

#include <vector>

#include "platform/physics/Mesh.h"

namespace Engine {

/// A trapezoid with vertical sides at x0 and x1: from the lower edge
/// (x0, bottom0)-(x1, bottom1) up to the upper edge (x0, top0)-(x1, top1).
struct Trapezoid {
    double x0, x1;
    double bottom0, bottom1;
    double top0, top1;
};

class SlabDecomposition {
public:
    /// Trapezoids covering the triangles of `vertices` / `triangles` (2D).
    /// Overlapping triangles give overlapping trapezoids; degenerate triangles add nothing.
    static void Run(const std::vector<glm::dvec2>& vertices, const std::vector<MeshTriangle>& triangles,
                    std::vector<Trapezoid>& out);
};

}  // namespace Engine
