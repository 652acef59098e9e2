// The same step as BM_PhysicsStep300Boxes (grounds 0 and 1) in a bare Bullet
// world with no components: the same shapes (the holed ground is the same
// compact re-cut of the tessellated mesh), the same pairs, the same moves. The
// ratio of the two medians is the cost of the engine's bookkeeping (transform
// sync, write-back, trigger contacts and their delivery).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "bench/physics/GroundScenario.h"
#include "platform/core/Scene.h"
#include "platform/physics/CompactFlatMesh.h"
#include "platform/physics/PolygonCollider2D.h"

namespace {

using namespace Engine;

// Steps 300 running boxes over a plain ground, a holed ground or both, through three trigger
// volumes. Everything is built as locals of one function, which runs untimed settling steps before
// the timed ones. Each pass moves every box by hand and then steps the world once. The filter
// decides pairs from static flags, the two ground pointers and each box's user index, so these are
// set before the boxes are added.
btVector3 Bt(const Vec3& v) { return btVector3(v.x, v.y, v.z); }

// What the engine's pair filter does for this scene: statics never pair with
// statics, triggers pair with bodies, and with one ground each a box pairs
// only with its own ground.
struct BareFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const auto* a = static_cast<btCollisionObject*>(p0->m_clientObject);
        const auto* b = static_cast<btCollisionObject*>(p1->m_clientObject);
        // Plain collision objects are static by default, the triggers included, so this one test
        // rejects ground with ground, trigger with trigger and trigger with ground.
        if (a->isStaticObject() && b->isStaticObject()) return false;
        if (!oneGroundEach) return true;
        const btCollisionObject* box = a->isStaticObject() ? b : a;
        const btCollisionObject* other = a->isStaticObject() ? a : b;
        // Boxes against boxes and boxes against triggers pass; only the two grounds are shared out
        // by column.
        if (other != plain && other != holed) return true;
        const bool onHoled = box->getUserIndex() == 1;
        // A box in column 3 starts at x = -5.4 + 3 * 1.2 = -1.8, within 2 of the middle, so its
        // index is 1: it pairs with the holed mesh and is refused by the plain box. Columns 3 to 6
        // are on the mesh, 120 of the 300 boxes.
        return onHoled == (other == holed);
    }
    const btCollisionObject* plain = nullptr;
    const btCollisionObject* holed = nullptr;
    bool oneGroundEach = false;
};

void BM_BareBulletStep300Boxes(benchmark::State& state) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setGravity(btVector3(0, -9.81f, 0));
    world.setForceUpdateAllAabbs(false);
    BareFilter filter;
    filter.oneGroundEach = Bench::Grounds(state.range(0)) == Bench::Grounds::ByColumn;
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);

    // Bullet takes half extents: 6, 0.5 and 20 around (0, -0.5, 20) cover x from -6 to 6 and z
    // from 0 to 40, with the top at height 0.
    btBoxShape plainShape(btVector3(6, 0.5f, 20));
    btCollisionObject plain;
    plain.setCollisionShape(&plainShape);
    plain.getWorldTransform().setOrigin(btVector3(0, -0.5f, 20));
    plain.setActivationState(ISLAND_SLEEPING);
    filter.plain = &plain;
    world.addCollisionObject(&plain);

    Scene scene;
    auto* polygon = scene.CreateObject("GroundOutline").AddComponent<PolygonCollider2D>();
    polygon->SetPlane(PolygonPlane::XZ);
    polygon->SetPathCount(2);
    polygon->SetPath(0, Bench::Outline());
    polygon->SetPath(1, Bench::Hole(32));
    const MeshHandle cut = CompactFlatMesh(*polygon->CreateMesh(true, true));
    std::vector<btVector3> holedVertices;
    for (const Vec3& v : cut->Vertices()) holedVertices.push_back(Bt(v));
    std::vector<int> holedIndices;
    for (const MeshTriangle& t : cut->Triangles()) holedIndices.insert(holedIndices.end(), {int(t[0]), int(t[1]), int(t[2])});
    // The array copies nothing: it points into the two vectors, which must stay unchanged and
    // alive as long as the shape built on it.
    btTriangleIndexVertexArray holedArrays(int(cut->Triangles().size()), holedIndices.data(), int(3 * sizeof(int)),
                                           int(holedVertices.size()), &holedVertices[0][0], int(sizeof(btVector3)));
    btBvhTriangleMeshShape holedShape(&holedArrays, false);
    btCollisionObject holed;
    holed.setCollisionShape(&holedShape);
    holed.setActivationState(ISLAND_SLEEPING);
    filter.holed = &holed;
    world.addCollisionObject(&holed);

    std::vector<std::unique_ptr<btBoxShape>> triggerShapes;
    std::vector<std::unique_ptr<btCollisionObject>> triggers;
    for (const Bench::Volume& volume : Bench::Triggers) {
        // The shapes and objects are held by pointer so that their addresses, which Bullet keeps,
        // survive the growth of the vectors.
        triggerShapes.push_back(std::make_unique<btBoxShape>(Bt(volume.size * 0.5f)));
        auto trigger = std::make_unique<btCollisionObject>();
        trigger->setCollisionShape(triggerShapes.back().get());
        trigger->getWorldTransform().setOrigin(Bt(volume.centre));
        trigger->setCollisionFlags(trigger->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        trigger->setActivationState(DISABLE_DEACTIVATION);
        world.addCollisionObject(trigger.get());
        triggers.push_back(std::move(trigger));
    }

    btBoxShape boxShape(Bt(Bench::BoxSize * 0.5f));
    btVector3 inertia;
    boxShape.calculateLocalInertia(1.0f, inertia);
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    for (int i = 0; i < Bench::BoxCount; ++i) {
        auto body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1.0f, nullptr, &boxShape, inertia));
        body->setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(Bench::BoxStart(i))));
        // Set before the body is added, because the filter may be asked about its pairs from then
        // on.
        body->setUserIndex(Bench::OnHoledGround(i) ? 1 : 0);
        world.addRigidBody(body.get());
        bodies.push_back(std::move(body));
    }

    const auto run = [&] {
        for (const auto& body : bodies) {
            btTransform placement = body->getWorldTransform();
            const btVector3& o = placement.getOrigin();
            bool wrapped = false;
            // A box advances 2 * 0.02 = 0.04 per step and keeps the height the simulation gave it.
            // Past z = 39 it returns to z = 1 at height 0.5, and its velocity is then cleared so
            // that the new run starts at rest.
            const Vec3 next = Bench::NextPosition(Vec3(o.x(), o.y(), o.z()), wrapped);
            placement.setOrigin(Bt(next));
            body->setWorldTransform(placement);
            body->setInterpolationWorldTransform(placement);
            if (wrapped) body->setLinearVelocity(btVector3(0, 0, 0));
            body->activate();
        }
        // No substeps are allowed, so each call is exactly one step of 0.02 s.
        world.stepSimulation(Bench::StepSeconds, 0, Bench::StepSeconds);
    };
    // 1000 steps cover 40 m, more than the 38 m from z = 1 to 39, so the timed steps start with
    // the boxes already in steady running.
    for (int i = 0; i < Bench::SettlingSteps; ++i) run();
    for (auto _ : state) run();

    // Locals die in reverse order, so the bodies, triggers and grounds would be gone before the
    // world that points to them. They are removed first.
    for (const auto& body : bodies) world.removeRigidBody(body.get());
    for (const auto& trigger : triggers) world.removeCollisionObject(trigger.get());
    world.removeCollisionObject(&holed);
    world.removeCollisionObject(&plain);
}
BENCHMARK(BM_BareBulletStep300Boxes)->ArgName("grounds")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
