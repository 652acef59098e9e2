/*
 * Makes triangle winding agree with the vertex normals, editing only the index list.
 */
#include "platform/render/MeshData.h"

#include <utility>

namespace Engine {

void OrientTriangles(MeshData& mesh) {
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const MeshVertex& a = mesh.vertices[mesh.indices[i]];
        const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
        const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
        const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        // Only the sign matters, so the normals' sum serves as their average; a zero-area triangle
        // stays as it is.
        if (glm::dot(face, a.normal + b.normal + c.normal) < 0.0f) std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    }
}

}  // namespace Engine
