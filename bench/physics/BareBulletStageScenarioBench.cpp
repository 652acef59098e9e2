// BM_BareBulletStageScenario/N: the stage of StageScenario.h on a bare Bullet
// world, written as well as Bullet allows without the engine: one box shape
// shared by the runners, collision groups so that static objects never pair
// with each other and the trigger pairs only with runners, the trigger's
// contacts read from the dispatcher's manifolds after each step, and a filter
// with the same pair refresh as the engine's for the ignored ground. The holed
// mesh comes from the same polygon tessellation; the rest is plain Bullet.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "bench/physics/StageScenario.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PolygonCollider2D.h"

namespace {

using namespace Engine;
namespace Stage = Bench::Stage;

// Times a crowd of runners crossing a ground whose hole keeps moving. BareStage builds the world
// untimed; its Run then takes fixed steps, moves the runners once per frame and rebuilds the holed
// mesh at intervals. After each step the trigger's contacts decide which runners are inside, and
// that state, kept in each body's user index, is what the pair filter reads to drop or allow the
// box ground. The index therefore has to change before the pair is refreshed. The scene only
// supplies the tessellated outline and takes no part in the stepping.
btVector3 Bt(const Vec3& v) { return btVector3(v.x, v.y, v.z); }

// Runners carry user index 1 while inside the trigger: their pair with the
// box ground is then not made.
struct GroundFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        // An installed filter callback replaces Bullet's own group and mask test, so that test is
        // repeated here. Both sides have to accept the other.
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) || !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        // The ground can arrive as either proxy, so both orders are checked and the index is read
        // from the other object.
        if (a == boxGround) return b->getUserIndex() != 1;
        if (b == boxGround) return a->getUserIndex() != 1;
        return true;
    }
    const btCollisionObject* boxGround = nullptr;
};

// Owns the Bullet world and everything in it. Bullet keeps raw pointers, so the declaration order
// matters: the dispatcher, broadphase and solver come before the world that uses them, and so
// outlive it.
class BareStage {
public:
    explicit BareStage(int runnerCount) : runnerShape(Bt(Stage::RunnerSize * 0.5f)) {
        world.setGravity(btVector3(0, -9.81f, 0));
        // Only active objects get their bounds recomputed in a step. Sleeping statics keep the
        // bounds they had when added, so their shape and transform must be set before AddStatic.
        world.setForceUpdateAllAabbs(false);
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);

        const float half = 0.5f * Stage::GroundSize;
        boxGroundShape = std::make_unique<btBoxShape>(btVector3(half, 0.5f, half));
        boxGround.setCollisionShape(boxGroundShape.get());
        // The box is 1 high, so a centre at -0.5 puts its top at height 0, where the runners' feet
        // start again after a fall.
        boxGround.getWorldTransform().setOrigin(btVector3(0, -0.5f, 0));
        AddStatic(boxGround);
        filter.boxGround = &boxGround;

        // Used for its geometry alone: path 0 is the fixed outline, and path 1 is the hole, filled
        // in by MoveHole before each tessellation.
        outline = scene.CreateObject("HoledGround").AddComponent<PolygonCollider2D>();
        outline->SetPlane(PolygonPlane::XZ);
        outline->SetPathCount(2);
        outline->SetPath(0, Stage::Outline());

        triggerShape = std::make_unique<btCylinderShape>(btVector3(Stage::TriggerRadius, 0.5f * Stage::TriggerHeight, Stage::TriggerRadius));
        trigger.setCollisionShape(triggerShape.get());
        // Contacts with the trigger are still detected and listed in manifolds, but they push
        // nobody.
        trigger.setCollisionFlags(trigger.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        trigger.setActivationState(DISABLE_DEACTIVATION);
        // The mask admits only the default group, which addRigidBody gives to dynamic bodies, so
        // the grounds never pair with the trigger.
        world.addCollisionObject(&trigger, btBroadphaseProxy::SensorTrigger, btBroadphaseProxy::DefaultFilter);

        btVector3 inertia;
        runnerShape.calculateLocalInertia(1.0f, inertia);
        for (int i = 0; i < runnerCount; ++i) {
            // There is no motion state, so a runner's placement lives in the body's own
            // transforms, which RunRunners writes directly.
            auto body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1.0f, nullptr, &runnerShape, inertia));
            body->setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(Stage::RunnerStart(i, runnerCount)) + Centre()));
            body->setAngularFactor(btVector3(0, 0, 0));
            world.addRigidBody(body.get());
            runners.push_back(std::move(body));
        }
    }

    // The objects are declared after the world and so are destroyed before it. They are taken out
    // here, or the world's destructor would walk over dead objects. The holed ground is in the
    // world only once MoveHole has run.
    ~BareStage() {
        for (const auto& runner : runners) world.removeRigidBody(runner.get());
        world.removeCollisionObject(&trigger);
        if (holedShape) world.removeCollisionObject(&holed);
        world.removeCollisionObject(&boxGround);
    }

    // Kept out of line so that a profiler can count the run alone, without the set-up.
    [[gnu::noinline]] void Run() {
        double accumulator = 0.0;
        for (int frame = 0; frame < Stage::Frames; ++frame) {
            accumulator += Stage::FrameSeconds;
            // Leftover frame time is carried to the next frame, so a frame may take no step or
            // several. The epsilon lets a step happen when rounding leaves the sum a hair short of
            // a full one.
            while (accumulator + Stage::StepEpsilon >= Stage::StepSeconds) {
                accumulator -= Stage::StepSeconds;
                // With 0 as the maximum of substeps, Bullet takes exactly one step of the given
                // length and keeps no accumulator of its own.
                world.stepSimulation(Stage::StepSeconds, 0, Stage::StepSeconds);
                UpdateInside();
            }
            RunRunners();
            // Frame 0 passes this test as well, so the holed ground and the trigger's first place
            // are set at the end of the first frame.
            if (frame % Stage::HoleMoveFrames == 0) MoveHole();
        }
    }

    long resets = 0;
    long entries = 0;

private:
    static btVector3 Centre() { return btVector3(0, 0.5f * Stage::RunnerSize.y, 0); }

    void AddStatic(btCollisionObject& object) {
        object.setActivationState(ISLAND_SLEEPING);
        world.addCollisionObject(&object, btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter ^ btBroadphaseProxy::SensorTrigger);
    }

    void RunRunners() {
        for (const auto& runner : runners) {
            btTransform placement = runner->getWorldTransform();
            const btVector3 feet = placement.getOrigin() - Centre();
            // A fallen runner goes back to height 0 at the same x and z and does not advance in
            // this frame. Its velocity is cleared, or it would carry on with the speed of its
            // fall.
            if (feet.y() < Stage::FallenHeight) {
                placement.setOrigin(btVector3(feet.x(), 0, feet.z()) + Centre());
                runner->setLinearVelocity(btVector3(0, 0, 0));
                ++resets;
            } else {
                placement.getOrigin() += btVector3(Stage::RunPerFrame, 0, 0);
            }
            runner->setWorldTransform(placement);
            // Bullet keeps a second transform for interpolation; setting both leaves neither at
            // the place before the move.
            runner->setInterpolationWorldTransform(placement);
            runner->activate();
        }
    }

    // Which runners touch the trigger after the step; those that came in stop
    // colliding with the box ground, those that left collide with it again.
    void UpdateInside() {
        // User index 2 is a scratch mark for this step, cleared here and set by a touching
        // contact. User index 1 holds the state of the previous step, and comparing the two finds
        // the runners that entered or left.
        for (const auto& runner : runners) runner->setUserIndex2(0);
        btDispatcher& d = *world.getDispatcher();
        for (int i = 0, n = d.getNumManifolds(); i < n; ++i) {
            const btPersistentManifold& m = *d.getManifoldByIndexInternal(i);
            const btCollisionObject* other = m.getBody0() == &trigger ? m.getBody1() : m.getBody1() == &trigger ? m.getBody0() : nullptr;
            if (!other) continue;
            for (int p = 0; p < m.getNumContacts(); ++p) {
                // Manifolds also keep points that are close but still apart, which have a positive
                // distance. One point at zero or below is enough to count as touching.
                if (m.getContactPoint(p).getDistance() > 0) continue;
                const_cast<btCollisionObject*>(other)->setUserIndex2(1);
                break;
            }
        }
        for (const auto& runner : runners) {
            const bool inside = runner->getUserIndex2() == 1;
            if (inside == (runner->getUserIndex() == 1)) continue;
            // Set before the refresh, because adding a pair asks the filter, which would still
            // refuse a runner marked as inside. A runner that stays inside is skipped above and
            // counts as one entry.
            runner->setUserIndex(inside ? 1 : 0);
            if (inside) ++entries;
            RefreshGroundPair(*runner, inside);
        }
    }

    // The filter is asked when a pair is made, not for a pair that already exists, so a change of
    // state needs the cache edited by hand. Entering removes the pair along with its contacts.
    // Leaving adds it back if the bounds overlap now, since the broadphase need not report an
    // overlap that has lasted all along.
    void RefreshGroundPair(btRigidBody& runner, bool ignored) {
        btBroadphaseProxy* a = runner.getBroadphaseHandle();
        btBroadphaseProxy* b = boxGround.getBroadphaseHandle();
        btOverlappingPairCache* cache = broadphase.getOverlappingPairCache();
        if (ignored) {
            cache->removeOverlappingPair(a, b, &dispatcher);
        } else if (TestAabbAgainstAabb2(a->m_aabbMin, a->m_aabbMax, b->m_aabbMin, b->m_aabbMax) && !cache->findPair(a, b)) {
            cache->addOverlappingPair(a, b);
        }
        runner.activate();
    }

    // Moves the trigger and the hole to the next place and rebuilds the mesh shape from scratch.
    // The 2D y of the place is the world's z.
    void MoveHole() {
        const Vec2 centre = places.Next();
        trigger.getWorldTransform().setOrigin(btVector3(centre.x, 0, centre.y));
        world.updateSingleAabb(&trigger);

        outline->SetPath(1, Stage::Hole(centre));
        const MeshHandle mesh = outline->CreateMesh(true, true);
        // The old mesh leaves the world before its buffers are refilled, because its shape reads
        // the vertices and indices through raw pointers into these vectors.
        if (holedShape) world.removeCollisionObject(&holed);
        holedVertices.clear();
        for (const Vec3& v : mesh->Vertices()) holedVertices.push_back(Bt(v));
        holedIndices.clear();
        for (const MeshTriangle& t : mesh->Triangles()) holedIndices.insert(holedIndices.end(), {int(t[0]), int(t[1]), int(t[2])});
        // The shape points at the old index-vertex array, so it goes before that array is
        // replaced. The new ones follow in the opposite order: vectors, array, then shape, whose
        // tree is built from the data on construction.
        holedShape.reset();
        holedArrays = std::make_unique<btTriangleIndexVertexArray>(int(mesh->Triangles().size()), holedIndices.data(),
                                                                   int(3 * sizeof(int)), int(holedVertices.size()),
                                                                   &holedVertices[0][0], int(sizeof(btVector3)));
        holedShape = std::make_unique<btBvhTriangleMeshShape>(holedArrays.get(), false);
        holed.setCollisionShape(holedShape.get());
        // Runners are teleported, and so woken, every frame: none sleeps on the old mesh.
        AddStatic(holed);
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    GroundFilter filter;

    std::unique_ptr<btBoxShape> boxGroundShape;
    btCollisionObject boxGround;
    Scene scene;
    PolygonCollider2D* outline = nullptr;
    std::vector<btVector3> holedVertices;
    std::vector<int> holedIndices;
    std::unique_ptr<btTriangleIndexVertexArray> holedArrays;
    std::unique_ptr<btBvhTriangleMeshShape> holedShape;
    btCollisionObject holed;
    std::unique_ptr<btCylinderShape> triggerShape;
    btCollisionObject trigger;
    btBoxShape runnerShape;
    std::vector<std::unique_ptr<btRigidBody>> runners;
    Stage::HolePlaces places;
};

void BM_BareBulletStageScenario(benchmark::State& state) {
    const int runners = int(state.range(0));
    long resets = 0, entries = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto stage = std::make_unique<BareStage>(runners);
        state.ResumeTiming();
        stage->Run();
        state.PauseTiming();
        resets += stage->resets;
        entries += stage->entries;
        stage.reset();
        state.ResumeTiming();
    }
    state.counters["resets"] = benchmark::Counter(double(resets), benchmark::Counter::kAvgIterations);
    state.counters["entries"] = benchmark::Counter(double(entries), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BareBulletStageScenario)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
