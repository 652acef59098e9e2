/*
 * Copies a flat surface into a drawable mesh and hangs a wall from each edge that a single
 * triangle uses. Corners are first welded by position, so triangles that repeat a point still
 * share their edges; the welded indices serve the edge search alone. Uses are counted over all
 * triangles before the first wall is added, and OrientTriangles runs last, over surface and walls
 * together.
 */
#include "platform/draw/ColliderGeometry.h"

#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#include "platform/physics/Mesh.h"
#include "platform/render/MeshData.h"

namespace Engine {
namespace {

// Shade of the walls at the surface and at the bottom.
constexpr float WallTopShade = 0.62f;
constexpr float WallBottomShade = 0.12f;
// Corners closer than this (mesh units) are the same corner when open edges are found.
constexpr float WeldTolerance = 1e-4f;

using CornerKey = std::tuple<long, long, long>;

// Rounds to a grid of WeldTolerance, so that nearby floats get an exact key: x of 0.5 and of
// 0.50003 both become 5000.
CornerKey KeyOf(const Vec3& p) {
    return {std::lround(p.x / WeldTolerance), std::lround(p.y / WeldTolerance), std::lround(p.z / WeldTolerance)};
}

struct Edge {
    std::uint32_t from;  // welded corner indices
    std::uint32_t to;
    std::uint32_t opposite;  // the triangle's third corner
    int uses = 0;
};

void AddWall(MeshData& out, const Vec3& a, const Vec3& b, const Vec3& inside, float depth) {
    const Vec3 along = b - a;
    // The edge turned a quarter about Y: (1, 0, 0) gives (0, 0, -1). Two corners at the same x and
    // z would leave nothing to normalize.
    Vec3 normal = glm::normalize(Vec3(along.z, 0.0f, -along.x));
    if (glm::dot(normal, inside - a) > 0.0f) normal = -normal;  // the wall faces away from its surface
    const Vec3 down(0.0f, -depth, 0.0f);
    // A wall gets four vertices of its own, because its normal and shades differ from those of the
    // surface at the same points.
    const auto first = static_cast<std::uint32_t>(out.vertices.size());
    out.vertices.push_back({a, normal, WallTopShade});
    out.vertices.push_back({b, normal, WallTopShade});
    out.vertices.push_back({b + down, normal, WallBottomShade});
    out.vertices.push_back({a + down, normal, WallBottomShade});
    out.indices.insert(out.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

}  // namespace

MeshData BuildColliderGeometry(const Mesh& surface, float depth) {
    MeshData out;
    const std::vector<Vec3>& points = surface.Vertices();
    out.vertices.reserve(points.size());
    for (const Vec3& p : points) out.vertices.push_back({p, Vec3(0.0f, 1.0f, 0.0f), 1.0f});

    std::map<CornerKey, std::uint32_t> welded;
    std::vector<std::uint32_t> cornerOf(points.size());
    std::vector<Vec3> corners;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The first point with a key supplies the position of the welded corner; later ones only
        // take its index.
        auto [it, added] = welded.try_emplace(KeyOf(points[i]), static_cast<std::uint32_t>(corners.size()));
        if (added) corners.push_back(points[i]);
        cornerOf[i] = it->second;
    }

    std::map<std::pair<std::uint32_t, std::uint32_t>, Edge> edges;
    for (const MeshTriangle& t : surface.Triangles()) {
        const std::uint32_t a = t[0], b = t[1], c = t[2];
        out.indices.insert(out.indices.end(), {a, b, c});
        const std::uint32_t corner[3] = {cornerOf[a], cornerOf[b], cornerOf[c]};
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t from = corner[k], to = corner[(k + 1) % 3];
            // An edge whose ends were welded together has no direction to build a wall on.
            if (from == to) continue;
            // The smaller index goes first in the key, so an edge run from 3 to 7 by one triangle
            // and from 7 to 3 by its neighbour is one entry with two uses.
            Edge& edge = edges[{std::min(from, to), std::max(from, to)}];
            if (edge.uses++ == 0) edge = {from, to, corner[(k + 2) % 3], 1};
        }
    }
    for (const auto& [key, edge] : edges) {
        // A square of two triangles has five edges; the diagonal is used twice, so four walls are
        // added.
        if (edge.uses == 1 && depth > 0.0f) AddWall(out, corners[edge.from], corners[edge.to], corners[edge.opposite], depth);
    }
    OrientTriangles(out);
    return out;
}

}  // namespace Engine
