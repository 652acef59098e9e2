#pragma once
// Splits a polygon with holes into triangles with GLU's tessellator. The
// region is what the odd winding rule fills: a path inside the outline is a
// hole, a path inside a hole is an island again. Crossing paths are split at
// their crossings (new vertices are added there).

#include <span>
#include <string>
#include <vector>

#include "platform/physics/geometry/Mesh.h"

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
