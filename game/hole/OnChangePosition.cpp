/*
 * Turns a change of this transform into new ground geometry. FixedUpdate places the 2D outline
 * from the hole's position and scale, UpdateGroundPath copies that outline into the ground polygon
 * as a second path, and RebuildGroundMesh makes the holed collider's mesh from the polygon. They
 * run in this order because each step reads what the one before wrote. Apart from that, the
 * trigger callbacks choose which of the two grounds a collider collides with.
 */
#include "game/hole/OnChangePosition.h"

#include "game/enemy/Enemy.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/physics/Mesh.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider2D.h"

namespace Game {

using namespace Engine;

void OnChangePosition::Describe(FieldList<OnChangePosition>& f) {
    f.Field("hole2DColider", &OnChangePosition::hole2DColider);
    f.Field("ground2DColider", &OnChangePosition::ground2DColider);
    f.Field("generatedGroundCollider", &OnChangePosition::generatedGroundCollider);
    f.Field("groundCollider", &OnChangePosition::groundCollider);
    f.Field("initialScale", &OnChangePosition::initialScale, 0.5f).Range(0.01f, 10.0f);
}

void OnChangePosition::Start() {
    MeshCollider* holed = generatedGroundCollider.Get();
    Scene& scene = *Object().GetScene();
    PhysicsWorld* physics = Context().Find<PhysicsWorld>();
    for (Collider* collider : scene.FindObjectsOfType<Collider>()) {
        // Only colliders present at this moment are paired; an obstacle added later still collides
        // with the holed mesh.
        if (collider->Object().Layer() != Layers::Obstacles || !holed || !physics) continue;
        physics->IgnoreCollision(*collider, *holed, true);
    }
    Object().SetActive(false);
}

void OnChangePosition::FixedUpdate() {
    Transform& hole = GetTransform();
    if (!hole.HasChanged()) return;
    // Several moves or scalings between two physics steps cost one rebuild, since they share this
    // flag.
    hole.SetHasChanged(false);
    PolygonCollider2D* outline = hole2DColider.Get();
    if (!outline) return;
    const Vec3 position = hole.Position();
    Transform& outlineTransform = outline->GetTransform();
    // The 2D plane is the ground seen from above: world x and z become x and y, and height is
    // dropped.
    outlineTransform.SetPosition({position.x, position.z, 0.0f});
    // Only the x scale counts: scale 2 with initialScale 0.5 gives 2 * 0.5 * 1.3 = 1.3.
    const float s = hole.LocalScale().x * initialScale * OutlineFactor;
    outlineTransform.SetLocalScale(Vec3(s));
    UpdateGroundPath();
    RebuildGroundMesh();
}

void OnChangePosition::UpdateGroundPath() {
    PolygonCollider2D* outline = hole2DColider.Get();
    PolygonCollider2D* ground = ground2DColider.Get();
    if (!outline || !ground) return;
    const Transform& outlineTransform = outline->GetTransform();
    // While a hole opens from nothing its outline has no area yet: the ground
    // then has no opening rather than a degenerate one.
    if (outlineTransform.LocalScale().x <= 1e-4f) {
        ground->SetPathCount(1);
        return;
    }
    const std::vector<Vec2> local = outline->GetPath(0);
    std::vector<Vec2> mapped;
    mapped.reserve(local.size());
    for (const Vec2& p : local) {
        const Vec3 world = outlineTransform.TransformPoint({p.x, p.y, 0.0f});
        mapped.emplace_back(world.x, world.y);
    }
    // Path 0, the ground's own outline, is never written here. The count goes first because the
    // branch above may have cut it to 1, leaving no path 1 to set.
    ground->SetPathCount(2);
    ground->SetPath(1, mapped);
}

void OnChangePosition::RebuildGroundMesh() {
    PolygonCollider2D* ground = ground2DColider.Get();
    MeshCollider* holed = generatedGroundCollider.Get();
    if (!ground || !holed) return;
    if (generatedMesh) {
        generatedMesh->Destroy();
        generatedMesh.reset();
    }
    generatedMesh = ground->CreateMesh(true, true);
    holed->SetSharedMesh(generatedMesh);
    ++rebuilds;
}

bool OnChangePosition::IsGround(const Collider& collider) const {
    // Compares addresses, so an unset reference matches nothing.
    return &collider == groundCollider.Get() || &collider == static_cast<const Collider*>(generatedGroundCollider.Get());
}

void OnChangePosition::OnTriggerEnter(Collider& other) {
    PhysicsWorld* physics = Context().Find<PhysicsWorld>();
    if (IsGround(other) || !physics) return;
    // The two calls are a pair that OnTriggerExit reverses; changing one side alone would leave a
    // collider on both grounds or on neither.
    if (Collider* plain = groundCollider.Get()) physics->IgnoreCollision(other, *plain, true);
    if (MeshCollider* holed = generatedGroundCollider.Get()) physics->IgnoreCollision(other, *holed, false);
}

void OnChangePosition::OnTriggerExit(Collider& other) {
    PhysicsWorld* physics = Context().Find<PhysicsWorld>();
    if (IsGround(other) || !physics) return;
    if (Collider* plain = groundCollider.Get()) physics->IgnoreCollision(other, *plain, false);
    if (MeshCollider* holed = generatedGroundCollider.Get()) physics->IgnoreCollision(other, *holed, true);
    if (Enemy* enemy = other.Object().GetComponent<Enemy>()) enemy->Reset();
}

void OnChangePosition::OnDestroy() {
    if (generatedMesh) {
        // No later rebuild will replace the last mesh, so it is destroyed here.
        generatedMesh->Destroy();
        generatedMesh.reset();
    }
}

}  // namespace Game
