#pragma once
// A Bullet collision shape made for one collider, with the data it points into.

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/core/Math.h"

namespace Engine::PhysicsInternal {

struct BuiltShape {
    /// Vertex and index arrays of a triangle-mesh shape; declared first so the
    /// shape that points into them goes first.
    std::vector<btVector3> meshVertices;
    std::vector<int> meshIndices;
    std::unique_ptr<btTriangleIndexVertexArray> meshArrays;
    /// The child shapes of a compound shape, which does not own them.
    std::vector<std::unique_ptr<btCollisionShape>> children;
    std::unique_ptr<btCollisionShape> shape;
    /// Where the shape's centre sits in the object's frame (already scaled).
    Vec3 offset{0.0f};
};

}  // namespace Engine::PhysicsInternal
