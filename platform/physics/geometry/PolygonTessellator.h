#pragma once
// Splits a polygon with holes into triangles with GLU's tessellator. Path 0
// is the outline; every further path is a hole, or an island when it lies
// inside an odd number of the other further paths. The region is the outline
// minus the holes plus the islands, whichever way each path runs: a hole
// reaching over the outline's edge cuts the outline back, and what lies
// outside the outline is never filled. Crossing paths are split at their
// crossings (new vertices are added there).

#include <span>
#include <string>
#include <vector>

#include "platform/physics/Mesh.h"

struct GLUtesselator;

namespace Engine {

/// Triangles in the plane of the paths, counter-clockwise.
struct Triangulation {
    std::vector<Vec2> vertices;
    std::vector<MeshTriangle> triangles;
};

class PolygonTessellator {
public:
    PolygonTessellator();
    ~PolygonTessellator();
    PolygonTessellator(const PolygonTessellator&) = delete;
    PolygonTessellator& operator=(const PolygonTessellator&) = delete;

    /// Tessellates the paths whose `usable` flag is set into `out` (cleared
    /// first). Returns false with `error` set when GLU reports a failure; `out`
    /// then holds the triangles made before it, if any.
    bool Tessellate(std::span<const std::vector<Vec2>> paths, const std::vector<bool>& usable, Triangulation& out,
                    std::string& error);

    /// The tessellator of the calling thread, created on first use.
    static PolygonTessellator& ForThisThread();

private:
    GLUtesselator* tess = nullptr;
};

}  // namespace Engine
