#pragma once
// Makes the Bullet shape of a collider at a given world scale.

#include "platform/physics/Collider.h"
#include "platform/physics/bullet/BuiltShape.h"

namespace Engine::PhysicsInternal {

class ShapeBuilder {
public:
    /// The shape of `collider` scaled by `scale`; `forDynamicBody` asks for a
    /// shape a moving body can use (a mesh becomes its convex hull). A collider
    /// with nothing to collide (no mesh, an empty or destroyed one) gets an
    /// empty shape.
    static BuiltShape Build(const Collider& collider, const Vec3& scale, bool forDynamicBody);
};

}  // namespace Engine::PhysicsInternal
