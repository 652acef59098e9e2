#pragma once
// Outlines used by the polygon and mesh tests.

#include <cmath>
#include <vector>

#include "platform/physics/Mesh.h"

namespace Testing {

/// A regular `sides`-gon around `centre`, counter-clockwise.
inline std::vector<Engine::Vec2> RegularPolygon(int sides, float radius, Engine::Vec2 centre = Engine::Vec2(0.0f)) {
    std::vector<Engine::Vec2> points;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2.0f * 3.14159265f * float(i) / float(sides);
        points.push_back(centre + radius * Engine::Vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

/// The axis-aligned rectangle from `low` to `high`, counter-clockwise.
inline std::vector<Engine::Vec2> Rectangle(Engine::Vec2 low, Engine::Vec2 high) {
    return {low, {high.x, low.y}, high, {low.x, high.y}};
}

/// Area enclosed by a simple path (shoelace formula).
inline double PathArea(const std::vector<Engine::Vec2>& path) {
    double twice = 0.0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Engine::Vec2& p = path[i];
        const Engine::Vec2& q = path[(i + 1) % path.size()];
        twice += double(p.x) * q.y - double(q.x) * p.y;
    }
    return std::abs(twice) * 0.5;
}

/// Total area of a mesh's triangles.
inline double MeshArea(const Engine::Mesh& mesh) {
    double area = 0.0;
    for (const Engine::MeshTriangle& t : mesh.Triangles()) {
        const Engine::Vec3& a = mesh.Vertices()[t[0]];
        area += 0.5 * glm::length(glm::dvec3(glm::cross(mesh.Vertices()[t[1]] - a, mesh.Vertices()[t[2]] - a)));
    }
    return area;
}

}  // namespace Testing
