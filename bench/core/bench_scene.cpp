// Frame cost of the scene runtime and the cost of creating and destroying
// templates.

#include <benchmark/benchmark.h>

#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/loop/FrameLoop.h"

using namespace Engine;

namespace {

// Each instance loads a frame twice: once through the Update call and once through a coroutine
// that has to be resumed.
class Ticker : public Component {
public:
    static constexpr std::string_view TypeName = "BenchTicker";
    void Start() override { StartRoutine(Tick()); }
    void Update() override { ++updates; }
    int updates = 0;
    int ticks = 0;

private:
    // Never returns, so the routine stays live for the whole benchmark; waiting before counting
    // means the start itself adds no tick.
    Routine Tick() {
        while (true) {
            co_await NextFrame{};
            ++ticks;
        }
    }
};

class Payload : public Component {
public:
    static constexpr std::string_view TypeName = "BenchPayload";
    float speed;
    int count;
    Ref<SceneObject> target;
    static void Describe(FieldList<Payload>& f) {
        f.Field("speed", &Payload::speed, 1.0f);
        f.Field("count", &Payload::count, 3);
        f.Field("target", &Payload::target);
    }
};

void BM_FrameWith10000Components(benchmark::State& state) {
    Scene scene;
    Input input;
    FrameLoop loop(scene, input);
    for (int i = 0; i < 10000; ++i) scene.CreateObject("ticker").AddComponent<Ticker>();
    // One untimed step keeps first-frame work out of the measurement.
    loop.Step(1.0f / 60.0f);
    for (auto _ : state) loop.Step(1.0f / 60.0f);
    state.counters["routines"] = static_cast<double>(scene.Routines().LiveCount());
}
BENCHMARK(BM_FrameWith10000Components)->Unit(benchmark::kMicrosecond);

void BM_CreateAndDestroy20ObjectTemplate(benchmark::State& state) {
    Scene scene;
    Template prototype("Stage");
    SceneObject& root = prototype.CreateObject("Stage");
    root.AddComponent<Payload>();
    SceneObject* parent = &root;
    // Starts at 1 because the root is the twentieth object. Every fourth part hangs from the root
    // and the others from the part before: 1 to 3 form one chain, 4 to 7 the next, up to 16 to 19.
    for (int i = 1; i < 20; ++i) {
        SceneObject& child = prototype.CreateObject("part", i % 4 == 0 ? &root : parent);
        child.AddComponent<Payload>()->target = &root;
        parent = &child;
    }
    for (auto _ : state) {
        SceneObject& copy = scene.Instantiate(prototype, Vec3(0), IdentityQuat());
        // Destroying and ending the frame are both timed, so work left for the frame's end is
        // counted and cannot pile up over iterations.
        scene.Destroy(copy);
        scene.EndFrame();
    }
}
BENCHMARK(BM_CreateAndDestroy20ObjectTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
