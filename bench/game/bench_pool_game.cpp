// Whether the object pool would pay for the game's bullets and runners: one
// shot's bullet and one spawned runner, created from the shipped templates and
// destroyed, against pulled from the pool, activated and pushed back, in a
// running game session (physics world and all).

#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchStore.h"
#include "framework/services/ObjectManager.h"
#include "game/session/GameSession.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/EngineContext.h"
#include "platform/core/Scene.h"

using namespace Engine;
using Quorvel::Standard::ObjectManager;

namespace {

const char* const Templates[] = {"Bullet", "Runner"};

/// A game session with the shipped content on a store of its own, and the
/// template named by the benchmark's argument.
struct GameBench {
    explicit GameBench(benchmark::State& state) : store(state) {
        if (!store.store) return;
        Game::SessionSettings settings;
        settings.contentDir = SINKHOLE_CONTENT_DIR;
        settings.store = store.store.get();
        auto created = Game::GameSession::Create(settings);
        if (!created) {
            state.SkipWithError(created.ErrorText().c_str());
            return;
        }
        session = std::move(created.Value());
        auto loaded = session->Library().Get(Templates[state.range(0)]);
        if (!loaded) {
            state.SkipWithError(loaded.ErrorText().c_str());
            return;
        }
        source = loaded.Value();
        state.SetLabel(Templates[state.range(0)]);
    }
    Bench::BenchStore store;
    std::unique_ptr<Game::GameSession> session;
    TemplateRef source;
};

void BM_GameObjectCreateAndDestroy(benchmark::State& state) {
    GameBench bench(state);
    if (!bench.source) return;
    Scene& scene = bench.session->GetScene();
    ActiveContext active(scene.Context());
    for (auto _ : state) {
        SceneObject& copy = scene.Instantiate(*bench.source, Vec3(0, 1, 5), IdentityQuat());
        scene.Destroy(copy);
        scene.EndFrame();
    }
}
BENCHMARK(BM_GameObjectCreateAndDestroy)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

void BM_GameObjectPullAndPush(benchmark::State& state) {
    GameBench bench(state);
    if (!bench.source) return;
    Scene& scene = bench.session->GetScene();
    ActiveContext active(scene.Context());
    scene.CreateObject("Pool").AddComponent<ObjectManager>();
    ObjectManager::NewTemplate(*bench.source, 2);
    for (auto _ : state) {
        SceneObject* copy = ObjectManager::Pull(*bench.source);
        copy->GetTransform().SetPosition(Vec3(0, 1, 5));
        copy->SetActive(true);
        ObjectManager::Push(*copy);
        scene.EndFrame();
    }
}
BENCHMARK(BM_GameObjectPullAndPush)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

}  // namespace
