// Cost of the object pool against creating and destroying, on the same
// 20-object template as the scene benchmark's create + destroy, and of one
// frame's polling of 100 collision detectors, each region holding a few
// colliders among many outside, in a world that has been stepping for a second.

#include <benchmark/benchmark.h>

#include <string>

#include "framework/services/ObjectManager.h"
#include "framework/util/CollisionDetector.h"
#include "platform/core/EngineContext.h"
#include "platform/core/Layers.h"
#include "platform/core/RefField.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"

using namespace Engine;
using Quorvel::Standard::CollisionDetector;
using Quorvel::Standard::ObjectManager;

namespace {

class Payload : public Component {
public:
    static constexpr std::string_view TypeName = "BenchPoolPayload";
    float speed;
    int count;
    Ref<SceneObject> target;
    static void Describe(FieldList<Payload>& f) {
        f.Field("speed", &Payload::speed, 1.0f);
        f.Field("count", &Payload::count, 3);
        f.Field("target", &Payload::target);
    }
};

/// The scene benchmark's template: a chain of 20 objects with a payload each.
void BuildStage(Template& prototype) {
    SceneObject& root = prototype.CreateObject("Stage");
    root.AddComponent<Payload>();
    SceneObject* parent = &root;
    for (int i = 1; i < 20; ++i) {
        SceneObject& child = prototype.CreateObject("part", i % 4 == 0 ? &root : parent);
        child.AddComponent<Payload>()->target = &root;
        parent = &child;
    }
}

/// An active context holding the 20-object template and, when `pooled`, a
/// pool manager with two copies of it filed.
struct StageScene {
    explicit StageScene(bool pooled) {
        if (pooled) scene.CreateObject("Pool").AddComponent<ObjectManager>();
        BuildStage(prototype);
        if (pooled) ObjectManager::NewTemplate(prototype, 2);
    }
    EngineContext context;
    Scene scene{context};
    ActiveContext active{context};
    Template prototype{"Stage"};
};

void BM_CreateAndDestroy20ObjectTemplateInContext(benchmark::State& state) {
    StageScene stage(false);
    Scene& scene = stage.scene;
    const Template& prototype = stage.prototype;
    for (auto _ : state) {
        SceneObject& copy = scene.Instantiate(prototype, Vec3(0), IdentityQuat());
        scene.Destroy(copy);
        scene.EndFrame();
    }
}
BENCHMARK(BM_CreateAndDestroy20ObjectTemplateInContext)->Unit(benchmark::kMicrosecond);

/// Pull, place and activate a copy, then push it back: what a caller of the pool does.
void BM_PoolPullAndPush20ObjectTemplate(benchmark::State& state) {
    StageScene stage(true);
    const Template& prototype = stage.prototype;
    for (auto _ : state) {
        SceneObject* copy = ObjectManager::Pull(prototype);
        copy->GetTransform().SetPosition(Vec3(1, 0, 2));
        copy->SetActive(true);
        ObjectManager::Push(*copy);
        stage.scene.EndFrame();
    }
}
BENCHMARK(BM_PoolPullAndPush20ObjectTemplate)->Unit(benchmark::kMicrosecond);

/// The pool's own share: a pull and a push, without the caller's placing and activating.
void BM_PoolPullThenPush20ObjectTemplate(benchmark::State& state) {
    StageScene stage(true);
    const Template& prototype = stage.prototype;
    for (auto _ : state) {
        SceneObject* copy = ObjectManager::Pull(prototype);
        ObjectManager::Push(*copy);
    }
}
BENCHMARK(BM_PoolPullThenPush20ObjectTemplate)->Unit(benchmark::kMicrosecond);

/// 100 box detectors in a row, 3 colliders inside each region and 2000 static colliders outside them.
void BM_Poll100CollisionDetectors(benchmark::State& state) {
    EngineContext context;
    Scene scene(context);
    ActiveContext active(context);
    PhysicsWorld world;
    ProvidedService<PhysicsWorld> provide(context, world);
    const LayerMask detected = Layers::Bit(Layers::Obstacles);
    int events = 0;
    for (int i = 0; i < 100; ++i) {
        const float x = static_cast<float>(i) * 4.0f;
        SceneObject& object = scene.CreateObject("Detector" + std::to_string(i));
        object.GetTransform().SetPosition(Vec3(x, 0, 0));
        auto* detector = object.AddComponent<CollisionDetector>();
        detector->size = Vec3(2.0f);
        detector->layerMask = detected;
        detector->OnDetectCollision.Add([&events](SceneObject&) { ++events; }, nullptr);
        for (int k = 0; k < 3; ++k) {
            SceneObject& inside = scene.CreateObject("Inside");
            inside.SetLayer(Layers::Obstacles);
            inside.GetTransform().SetPosition(Vec3(x - 0.5f + 0.5f * static_cast<float>(k), 0, 0));
            inside.AddComponent<BoxCollider>()->SetSize(Vec3(0.3f));
        }
    }
    for (int i = 0; i < 2000; ++i) {
        SceneObject& outside = scene.CreateObject("Outside");
        outside.SetLayer(i % 2 ? Layers::Obstacles : Layers::Ground);
        outside.GetTransform().SetPosition(Vec3(static_cast<float>(i % 400), 0, 5.0f + static_cast<float>(i / 400) * 2.0f));
        outside.AddComponent<BoxCollider>()->SetSize(Vec3(0.5f));
    }
    scene.BeginFrame();
    scene.RunStart();
    scene.RunUpdate();
    scene.EndFrame();
    // A second of a running game first: the steps let the broadphase settle its trees.
    for (int step = 0; step < 50; ++step) world.Step(0.02f);
    events = 0;
    for (auto _ : state) {
        scene.BeginFrame();
        scene.RunUpdate();
        scene.EndFrame();
    }
    state.counters["eventsPerFrame"] = benchmark::Counter(static_cast<double>(events) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_Poll100CollisionDetectors)->Unit(benchmark::kMillisecond);

}  // namespace
