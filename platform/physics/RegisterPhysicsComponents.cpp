/*
 * Registers the concrete physics component types, one call per type, so that content loading can
 * find them by type name.
 */
#include "platform/physics/RegisterPhysicsComponents.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace Engine {

// A further component type needs its own line here and its header above. The abstract Collider
// base is not registered, only types that can be created.
void RegisterPhysicsComponents() {
    RegisterComponent<Rigidbody>();
    RegisterComponent<BoxCollider>();
    RegisterComponent<SphereCollider>();
    RegisterComponent<CapsuleCollider>();
    RegisterComponent<CylinderCollider>();
    RegisterComponent<MeshCollider>();
    RegisterComponent<PolygonCollider2D>();
}

}  // namespace Engine
