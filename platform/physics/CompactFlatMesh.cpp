/*
 * Re-cuts a flat mesh through FlatSurfaceCut and hands the result to a new Mesh; the source mesh
 * is only read.
 */
#include "platform/physics/CompactFlatMesh.h"

#include "platform/physics/geometry/FlatSurfaceCut.h"

namespace Engine {

MeshHandle CompactFlatMesh(const Mesh& mesh) {
    std::vector<Vec3> vertices;
    std::vector<MeshTriangle> triangles;
    if (!FlatSurfaceCut::Run(mesh.Vertices(), mesh.Triangles(), vertices, triangles)) return nullptr;
    return Mesh::Create(std::move(vertices), std::move(triangles));
}

}  // namespace Engine
