// Cost of the saved-data facade on a real store: one accessor read (a lookup
// of the active context's store and of the key in memory) and one durable
// write, on a store in a fresh temporary folder holding as many keys as a
// played-through save.

#include <benchmark/benchmark.h>

#include "bench/BenchStore.h"
#include "framework/services/SaveDataManager.h"
#include "platform/core/EngineContext.h"
#include "platform/storage/KeyValueStore.h"

namespace {

using Engine::KeyValueStore;
using Quorvel::Standard::SaveDataManager;

/// An active engine context whose store is a BenchStore.
class BenchContext {
public:
    explicit BenchContext(benchmark::State& state) : bench(state) {
        if (bench.store) context.Provide<KeyValueStore>(bench.store.get());
    }
    ~BenchContext() {
        if (bench.store) context.Withdraw<KeyValueStore>(bench.store.get());
    }

    bool Ready() const { return bench.store != nullptr; }

private:
    Bench::BenchStore bench;
    Engine::EngineContext context;
    Engine::ActiveContext active{context};
};

void BM_SaveDataReadBestScore(benchmark::State& state) {
    BenchContext bench(state);
    if (!bench.Ready()) return;
    SaveDataManager::SetBestScore(4711);
    for (auto _ : state) benchmark::DoNotOptimize(SaveDataManager::BestScore());
}
BENCHMARK(BM_SaveDataReadBestScore);

void BM_SaveDataWriteBestScore(benchmark::State& state) {
    BenchContext bench(state);
    if (!bench.Ready()) return;
    int score = 0;
    for (auto _ : state) SaveDataManager::SetBestScore(++score);
}
BENCHMARK(BM_SaveDataWriteBestScore);

}  // namespace
