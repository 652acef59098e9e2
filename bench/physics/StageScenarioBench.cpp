// BM_StageScenario/N: the stage of StageScenario.h written on the engine, as
// a game would: scene objects with a Rigidbody and colliders, the frame loop
// stepping physics, a component on the trigger that ignores a runner's
// collision with the box ground while the runner is inside, and a stage
// component that teleports the runners through their Rigidbody and moves the
// hole. BM_BareBulletStageScenario/N does the same work on a bare Bullet world.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/physics/StageScenario.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/loop/FrameLoop.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody.h"

namespace {

using namespace Engine;
namespace Stage = Bench::Stage;

// Inside the trigger a runner stands on the holed ground only.
class HoleGate : public Component {
public:
    static constexpr std::string_view TypeName = "BenchHoleGate";
    void OnTriggerEnter(Collider& other) override {
        world->IgnoreCollision(other, *boxGround);
        ++entries;
    }
    void OnTriggerExit(Collider& other) override { world->IgnoreCollision(other, *boxGround, false); }

    PhysicsWorld* world = nullptr;
    Collider* boxGround = nullptr;
    long entries = 0;
};

// Each frame: the runners run (a fallen one goes back on its lane), and every
// 30 frames the hole moves and the holed ground is rebuilt around it.
class StageDriver : public Component {
public:
    static constexpr std::string_view TypeName = "BenchStageDriver";
    void Update() override {
        for (Rigidbody* runner : runners) {
            const Vec3 at = runner->Position();
            if (at.y < Stage::FallenHeight) {
                runner->SetPositionAndRotation({at.x, 0.0f, at.z}, IdentityQuat());
                runner->SetVelocity(Vec3(0.0f));
                ++resets;
            } else {
                runner->SetPosition({at.x + Stage::RunPerFrame, at.y, at.z});
            }
        }
        if (frame++ % Stage::HoleMoveFrames == 0) MoveHole();
    }

    void MoveHole() {
        const Vec2 centre = places.Next();
        trigger->GetTransform().SetPosition({centre.x, 0.0f, centre.y});
        outline->SetPath(1, Stage::Hole(centre));
        if (mesh) mesh->Destroy();
        mesh = outline->CreateMesh(true, true);
        holed->SetSharedMesh(mesh);
    }

    std::vector<Rigidbody*> runners;
    CylinderCollider* trigger = nullptr;
    PolygonCollider2D* outline = nullptr;
    MeshCollider* holed = nullptr;
    MeshHandle mesh;
    Stage::HolePlaces places;
    int frame = 0;
    long resets = 0;
};

class EngineStage {
public:
    explicit EngineStage(int runnerCount) {
        loop.SetPhysics(&world);
        auto* boxGround = scene.CreateObject("Ground").AddComponent<BoxCollider>();
        boxGround->SetSize(Vec3(Stage::GroundSize, 1.0f, Stage::GroundSize));
        boxGround->SetCenter(Vec3(0.0f, -0.5f, 0.0f));

        SceneObject& holedGround = scene.CreateObject("HoledGround");
        auto* outline = holedGround.AddComponent<PolygonCollider2D>();
        outline->SetPlane(PolygonPlane::XZ);
        outline->SetPathCount(2);
        outline->SetPath(0, Stage::Outline());
        auto* holed = holedGround.AddComponent<MeshCollider>();
        // As every stage of the game sets it.
        holed->SetCompactFlat(true);

        SceneObject& hole = scene.CreateObject("Hole");
        auto* trigger = hole.AddComponent<CylinderCollider>();
        trigger->SetRadius(Stage::TriggerRadius);
        trigger->SetHeight(Stage::TriggerHeight);
        trigger->SetIsTrigger(true);
        gate = hole.AddComponent<HoleGate>();
        gate->world = &world;
        gate->boxGround = boxGround;

        driver = scene.CreateObject("Stage").AddComponent<StageDriver>();
        driver->trigger = trigger;
        driver->outline = outline;
        driver->holed = holed;
        for (int i = 0; i < runnerCount; ++i) {
            SceneObject& runner = scene.CreateObject("Runner");
            runner.GetTransform().SetPosition(Stage::RunnerStart(i, runnerCount));
            auto* body = runner.AddComponent<Rigidbody>();
            body->SetConstraints(RigidbodyConstraints::FreezeRotation);
            auto* box = runner.AddComponent<BoxCollider>();
            box->SetSize(Stage::RunnerSize);
            box->SetCenter(Vec3(0.0f, 0.5f * Stage::RunnerSize.y, 0.0f));
            driver->runners.push_back(body);
        }
        // The first frame starts every component; the hole takes its first place then.
    }

    // Kept out of line so that a profiler can count the run alone, without the set-up.
    [[gnu::noinline]] void Run() { loop.StepFrames(Stage::Frames, Stage::FrameSeconds); }

    long Resets() const { return driver->resets; }
    long Entries() const { return gate->entries; }

private:
    Scene scene;
    Input input;
    FrameLoop loop{scene, input};
    PhysicsWorld world;
    ProvidedService<PhysicsWorld> provideWorld{scene.Context(), world};
    HoleGate* gate = nullptr;
    StageDriver* driver = nullptr;
};

void BM_StageScenario(benchmark::State& state) {
    const int runners = int(state.range(0));
    long resets = 0, entries = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto stage = std::make_unique<EngineStage>(runners);
        state.ResumeTiming();
        stage->Run();
        state.PauseTiming();
        resets += stage->Resets();
        entries += stage->Entries();
        stage.reset();
        state.ResumeTiming();
    }
    state.counters["resets"] = benchmark::Counter(double(resets), benchmark::Counter::kAvgIterations);
    state.counters["entries"] = benchmark::Counter(double(entries), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StageScenario)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
