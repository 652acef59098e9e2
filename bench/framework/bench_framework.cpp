// Cost of the saved-data facade on a real store: one accessor read (a lookup
// of the active context's store and of the key in memory) and one durable
// write, on a store in a fresh temporary folder holding as many keys as a
// played-through save.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "framework/services/SaveDataManager.h"
#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "platform/storage/KeyValueStore.h"

namespace {

using Engine::KeyValueStore;
using Quorvel::Standard::SaveDataManager;

constexpr int kSavedKeys = 60;

/// An active engine context whose store lives in its own temporary folder, deleted afterwards.
class BenchContext {
public:
    explicit BenchContext(benchmark::State& state) {
        std::string pattern = (std::filesystem::temp_directory_path() / "sinkhole-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            state.SkipWithError("cannot create a temporary folder");
            return;
        }
        folder = pattern;
        auto opened = KeyValueStore::Open(folder / "store.db");
        if (!opened.Ok()) {
            state.SkipWithError(opened.ErrorText().c_str());
            return;
        }
        store = std::move(opened).Value();
        for (int i = 0; i < kSavedKeys; ++i) store->SetInt("saved-key-" + std::to_string(i), i);
        context.Provide<KeyValueStore>(store.get());
    }
    ~BenchContext() {
        context.Withdraw<KeyValueStore>(store.get());
        store.reset();
        if (!folder.empty()) {
            if (auto deleted = Engine::Files::Delete(folder); !deleted.Ok()) Engine::Log::Warning(deleted.ErrorText());
        }
    }

    bool Ready() const { return store != nullptr; }

private:
    Engine::EngineContext context;
    Engine::ActiveContext active{context};
    std::filesystem::path folder;
    std::unique_ptr<KeyValueStore> store;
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
