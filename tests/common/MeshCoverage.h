#pragma once
// Whether a drawn flat mesh covers a point of the ground: for tests of
// surfaces cut by openings, which look at where the ground is drawn.

#include "platform/core/Math.h"
#include "platform/render/MeshData.h"

namespace Testing {

/// Whether a triangle of `mesh`, drawn with `model`, covers the ground point (x, z) seen from above.
inline bool MeshCovers(const Engine::MeshData& mesh, const Engine::Mat4& model, Engine::Vec2 point) {
    for (std::size_t t = 0; t < mesh.indices.size() / 3; ++t) {
        Engine::Vec2 c[3];
        for (int k = 0; k < 3; ++k) {
            const Engine::Vec4 p = model * Engine::Vec4(mesh.vertices[mesh.indices[3 * t + k]].position, 1.0f);
            c[k] = {p.x, p.z};
        }
        auto side = [](Engine::Vec2 a, Engine::Vec2 b, Engine::Vec2 p) {
            return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        };
        const float d0 = side(c[0], c[1], point), d1 = side(c[1], c[2], point), d2 = side(c[2], c[0], point);
        if ((d0 >= 0 && d1 >= 0 && d2 >= 0) || (d0 <= 0 && d1 <= 0 && d2 <= 0)) return true;
    }
    return false;
}

}  // namespace Testing
