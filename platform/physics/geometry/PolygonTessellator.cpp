#include "platform/physics/geometry/PolygonTessellator.h"

#include <GL/glu.h>

#include <cstdint>

namespace Engine {
namespace {

// What the callbacks fill during one tessellation; vertices are passed to GLU
// as their index, so combined (new) vertices are simply appended.
struct Collector {
    Triangulation* out;
    std::vector<std::uint32_t> pending;  // indices of the triangle being emitted
    GLenum error = 0;
};

void* IndexData(std::size_t index) { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(index)); }
std::uint32_t DataIndex(void* data) { return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(data)); }

void GLAPIENTRY OnBegin(GLenum, void*) {}

// Registering an edge-flag callback makes GLU emit plain triangles only (no fans or strips).
void GLAPIENTRY OnEdgeFlag(GLboolean, void*) {}

void GLAPIENTRY OnVertex(void* vertexData, void* polygonData) {
    auto& collector = *static_cast<Collector*>(polygonData);
    collector.pending.push_back(DataIndex(vertexData));
    if (collector.pending.size() < 3) return;
    Triangulation& out = *collector.out;
    const std::uint32_t a = collector.pending[0], b = collector.pending[1], c = collector.pending[2];
    collector.pending.clear();
    const Vec2 pa = out.vertices[a], pb = out.vertices[b], pc = out.vertices[c];
    const double twiceArea = double(pb.x - pa.x) * (pc.y - pa.y) - double(pb.y - pa.y) * (pc.x - pa.x);
    // Slivers of collinear points add nothing to the region.
    if (twiceArea > 0) {
        out.triangles.push_back({a, b, c});
    } else if (twiceArea < 0) {
        out.triangles.push_back({a, c, b});
    }
}

void GLAPIENTRY OnCombine(GLdouble coords[3], void*[4], GLfloat[4], void** outData, void* polygonData) {
    auto& collector = *static_cast<Collector*>(polygonData);
    Triangulation& out = *collector.out;
    out.vertices.emplace_back(float(coords[0]), float(coords[1]));
    *outData = IndexData(out.vertices.size() - 1);
}

void GLAPIENTRY OnError(GLenum error, void* polygonData) { static_cast<Collector*>(polygonData)->error = error; }

// Twice the signed area: positive for a counter-clockwise path.
double TwiceSignedArea(const std::vector<Vec2>& path) {
    double twice = 0.0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec2& p = path[i];
        const Vec2& q = path[(i + 1) % path.size()];
        twice += double(p.x) * q.y - double(q.x) * p.y;
    }
    return twice;
}

// Even-odd point-in-polygon test.
bool Inside(const Vec2& point, const std::vector<Vec2>& path) {
    bool inside = false;
    for (std::size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
        const Vec2& a = path[i];
        const Vec2& b = path[j];
        if ((a.y > point.y) != (b.y > point.y) &&
            point.x < double(b.x - a.x) * (point.y - a.y) / double(b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// Whether path `p` (> 0) is an island: it lies inside an odd number of the
// other further paths. Path 0 takes no part, so a hole reaching over the
// outline's edge is still a hole.
bool IsIsland(std::span<const std::vector<Vec2>> paths, const std::vector<bool>& usable, std::size_t p) {
    bool island = false;
    for (std::size_t q = 1; q < paths.size(); ++q) {
        if (q != p && usable[q] && Inside(paths[p][0], paths[q])) island = !island;
    }
    return island;
}

using Callback = void(GLAPIENTRY*)();

}  // namespace

PolygonTessellator::PolygonTessellator() : tess(gluNewTess()) {
    if (!tess) return;
    gluTessCallback(tess, GLU_TESS_BEGIN_DATA, reinterpret_cast<Callback>(&OnBegin));
    gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<Callback>(&OnEdgeFlag));
    gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<Callback>(&OnVertex));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<Callback>(&OnCombine));
    gluTessCallback(tess, GLU_TESS_ERROR_DATA, reinterpret_cast<Callback>(&OnError));
    // Paths are fed with the outline and islands counter-clockwise (+1) and
    // holes clockwise (-1): the positive region is then the outline minus the
    // holes, even where a hole reaches over the outline's edge.
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_POSITIVE);
    // The paths lie in the x-y plane; telling GLU so spares it the guess.
    gluTessNormal(tess, 0.0, 0.0, 1.0);
}

PolygonTessellator::~PolygonTessellator() {
    if (tess) gluDeleteTess(tess);
}

PolygonTessellator& PolygonTessellator::ForThisThread() {
    thread_local PolygonTessellator tessellator;
    return tessellator;
}

bool PolygonTessellator::Tessellate(std::span<const std::vector<Vec2>> paths, const std::vector<bool>& usable,
                                    Triangulation& out, std::string& error) {
    out.vertices.clear();
    out.triangles.clear();
    if (!tess) {
        error = "the GLU tessellator could not be created";
        return false;
    }
    for (std::size_t p = 0; p < paths.size(); ++p) {
        if (usable[p]) out.vertices.insert(out.vertices.end(), paths[p].begin(), paths[p].end());
    }
    Collector collector{&out, {}, 0};
    gluTessBeginPolygon(tess, &collector);
    std::size_t first = 0;  // index of the path's first vertex in out.vertices
    for (std::size_t p = 0; p < paths.size(); ++p) {
        if (!usable[p]) continue;
        const std::size_t count = paths[p].size();
        const bool counterClockwise = TwiceSignedArea(paths[p]) > 0.0;
        const bool additive = p == 0 || IsIsland(paths, usable, p);
        const bool reverse = counterClockwise != additive;
        gluTessBeginContour(tess);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t index = first + (reverse ? count - 1 - i : i);
            // GLU copies the coordinates; only the index travels as vertex data.
            GLdouble coords[3] = {out.vertices[index].x, out.vertices[index].y, 0.0};
            gluTessVertex(tess, coords, IndexData(index));
        }
        gluTessEndContour(tess);
        first += count;
    }
    gluTessEndPolygon(tess);
    if (collector.error != 0) {
        const GLubyte* text = gluErrorString(collector.error);
        error = text ? reinterpret_cast<const char*>(text) : "GLU tessellation error " + std::to_string(collector.error);
        return false;
    }
    return true;
}

}  // namespace Engine
