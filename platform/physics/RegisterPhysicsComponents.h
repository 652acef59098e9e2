#pragma once
// Makes the physics components known to content loading by their type names.

namespace Engine {

/// Registers Rigidbody, BoxCollider, SphereCollider, CapsuleCollider,
/// CylinderCollider, MeshCollider and PolygonCollider2D. Safe to call more
/// than once.
void RegisterPhysicsComponents();

}  // namespace Engine
