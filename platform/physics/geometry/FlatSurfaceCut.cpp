#include "platform/physics/geometry/FlatSurfaceCut.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "platform/physics/geometry/SlabDecomposition.h"

namespace Engine {
namespace {

// How far a vertex may lie off the plane (relative to the mesh's size) for the
// mesh to count as flat.
constexpr double FlatTolerance = 1e-6;

struct Plane {
    glm::dvec3 normal;  // unit
    double offset;      // normal · p for points p on the plane
    int axis;           // the normal's largest component: the axis dropped in 2D
    int across = 0;     // the 2D x axis (slabs are cut across it)
    int along = 0;      // the 2D y axis
};

// The plane of the largest triangle, if every vertex lies on it.
bool FindPlane(const std::vector<Vec3>& vertices, const std::vector<MeshTriangle>& triangles, Plane& plane) {
    glm::dvec3 best(0.0);
    double bestLength = 0.0;
    for (const MeshTriangle& t : triangles) {
        const glm::dvec3 a(vertices[t[0]]), b(vertices[t[1]]), c(vertices[t[2]]);
        const glm::dvec3 n = glm::cross(b - a, c - a);
        const double length = glm::length(n);
        if (length > bestLength) {
            bestLength = length;
            best = n / length;
            plane.offset = glm::dot(best, a);
        }
    }
    if (bestLength == 0.0) return false;
    plane.normal = best;
    const glm::dvec3 magnitude = glm::abs(best);
    plane.axis = magnitude.x >= magnitude.y && magnitude.x >= magnitude.z ? 0 : (magnitude.y >= magnitude.z ? 1 : 2);

    glm::dvec3 low(vertices[0]), high(vertices[0]);
    for (const Vec3& v : vertices) {
        low = glm::min(low, glm::dvec3(v));
        high = glm::max(high, glm::dvec3(v));
    }
    const double tolerance = FlatTolerance * std::max(1.0, glm::length(high - low));
    return std::all_of(vertices.begin(), vertices.end(),
                       [&](const Vec3& v) { return std::abs(glm::dot(plane.normal, glm::dvec3(v)) - plane.offset) <= tolerance; });
}

// Across the longer side: for a 12 x 40 ground, a band of the hole's length
// out of 40 is cut into thin slabs rather than a band of its width out of 12.
void ChooseAxes(const std::vector<Vec3>& vertices, Plane& plane) {
    const int i = (plane.axis + 1) % 3, j = (plane.axis + 2) % 3;
    float lowI = vertices[0][i], highI = lowI, lowJ = vertices[0][j], highJ = lowJ;
    for (const Vec3& v : vertices) {
        lowI = std::min(lowI, v[i]);
        highI = std::max(highI, v[i]);
        lowJ = std::min(lowJ, v[j]);
        highJ = std::max(highJ, v[j]);
    }
    const bool longerI = highI - lowI >= highJ - lowJ;
    plane.across = longerI ? i : j;
    plane.along = longerI ? j : i;
}

Vec3 Lift(const Plane& plane, double u, double v) {
    glm::dvec3 p(0.0);
    p[plane.across] = u;
    p[plane.along] = v;
    p[plane.axis] = (plane.offset - plane.normal[plane.across] * u - plane.normal[plane.along] * v) / plane.normal[plane.axis];
    return Vec3(p);
}

void AddTriangle(const Plane& plane, const Vec3& a, const Vec3& b, const Vec3& c, std::vector<Vec3>& vertices,
                 std::vector<MeshTriangle>& triangles) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    const bool facing = glm::dot(glm::dvec3(glm::cross(b - a, c - a)), plane.normal) >= 0.0;
    vertices.insert(vertices.end(), {a, facing ? b : c, facing ? c : b});
    triangles.push_back({base, base + 1, base + 2});
}

// Finds the plane and cuts the mesh into trapezoids in its 2D coordinates.
bool Decompose(const std::vector<Vec3>& vertices, const std::vector<MeshTriangle>& triangles, Plane& plane,
               std::vector<Trapezoid>& trapezoids) {
    if (vertices.empty() || !FindPlane(vertices, triangles, plane)) return false;
    ChooseAxes(vertices, plane);
    std::vector<glm::dvec2> flat;
    flat.reserve(vertices.size());
    for (const Vec3& v : vertices) flat.emplace_back(v[plane.across], v[plane.along]);
    SlabDecomposition::Run(flat, triangles, trapezoids);
    return true;
}

// Adds the piece with corners (u, v) in order, dropping a corner that repeats
// the one before it (a trapezoid pinched to a point at one side).
void AddPiece(const Plane& plane, std::initializer_list<glm::dvec2> corners, bool axisRectangle,
              std::vector<FlatPiece>& pieces) {
    FlatPiece piece{};
    piece.axisRectangle = axisRectangle;
    glm::dvec2 last(std::nan(""));
    for (const glm::dvec2& c : corners) {
        if (c == last) continue;
        piece.corners[std::size_t(piece.cornerCount++)] = Lift(plane, c.x, c.y);
        last = c;
    }
    if (piece.cornerCount > 1 && glm::dvec2(*corners.begin()) == last) --piece.cornerCount;
    if (piece.cornerCount >= 3) pieces.push_back(piece);
}

}  // namespace

bool FlatSurfaceCut::Run(const std::vector<Vec3>& vertices, const std::vector<MeshTriangle>& triangles,
                         std::vector<Vec3>& outVertices, std::vector<MeshTriangle>& outTriangles) {
    Plane plane{};
    std::vector<Trapezoid> trapezoids;
    if (!Decompose(vertices, triangles, plane, trapezoids)) return false;

    outVertices.clear();
    outTriangles.clear();
    outVertices.reserve(trapezoids.size() * 6);
    outTriangles.reserve(trapezoids.size() * 2);
    for (const Trapezoid& z : trapezoids) {
        const Vec3 b0 = Lift(plane, z.x0, z.bottom0), b1 = Lift(plane, z.x1, z.bottom1);
        const Vec3 t0 = Lift(plane, z.x0, z.top0), t1 = Lift(plane, z.x1, z.top1);
        // A trapezoid pinched to a point at one side is a single triangle.
        if (z.top1 > z.bottom1) AddTriangle(plane, b0, b1, t1, outVertices, outTriangles);
        if (z.top0 > z.bottom0) AddTriangle(plane, b0, t1, t0, outVertices, outTriangles);
    }
    return true;
}

bool FlatSurfaceCut::Pieces(const std::vector<Vec3>& vertices, const std::vector<MeshTriangle>& triangles,
                            std::vector<FlatPiece>& outPieces, Vec3& outNormal) {
    Plane plane{};
    std::vector<Trapezoid> trapezoids;
    if (!Decompose(vertices, triangles, plane, trapezoids)) return false;
    // Only in a plane across an axis is a rectangle of the 2D coordinates one in space.
    const bool alongAxes = plane.normal[plane.across] == 0.0 && plane.normal[plane.along] == 0.0;

    outPieces.clear();
    outPieces.reserve(trapezoids.size() * 3);
    for (const Trapezoid& z : trapezoids) {
        if (!(z.x1 > z.x0)) continue;
        const double lowTop = std::max(z.bottom0, z.bottom1), highBottom = std::min(z.top0, z.top1);
        if (!(highBottom > lowTop)) {
            AddPiece(plane, {{z.x0, z.bottom0}, {z.x1, z.bottom1}, {z.x1, z.top1}, {z.x0, z.top0}}, false, outPieces);
            continue;
        }
        // The rectangle between the slanted edges, and the triangles they cut off below and above it.
        AddPiece(plane, {{z.x0, lowTop}, {z.x1, lowTop}, {z.x1, highBottom}, {z.x0, highBottom}}, alongAxes, outPieces);
        if (z.bottom0 != z.bottom1) AddPiece(plane, {{z.x0, z.bottom0}, {z.x1, z.bottom1}, {z.x1, lowTop}, {z.x0, lowTop}}, false, outPieces);
        if (z.top0 != z.top1) AddPiece(plane, {{z.x0, highBottom}, {z.x1, highBottom}, {z.x1, z.top1}, {z.x0, z.top0}}, false, outPieces);
    }
    outNormal = Vec3(plane.normal);
    return true;
}

}  // namespace Engine
