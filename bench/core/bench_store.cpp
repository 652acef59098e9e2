// Cost of one durable write and one read in the key-value store, on a store in a
// fresh temporary folder that holds as many keys as a played-through save.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "platform/storage/KeyValueStore.h"

namespace {

using Engine::Files;
using Engine::KeyValueStore;

constexpr int kSavedKeys = 60;

/// A store with kSavedKeys keys in its own temporary folder, deleted afterwards.
class BenchStore {
public:
    explicit BenchStore(benchmark::State& state) {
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
    }
    ~BenchStore() {
        store.reset();
        if (!folder.empty()) {
            if (auto deleted = Files::Delete(folder); !deleted.Ok()) Engine::Log::Warning(deleted.ErrorText());
        }
    }

    std::unique_ptr<KeyValueStore> store;

private:
    std::filesystem::path folder;
};

void BM_StoreWriteInt(benchmark::State& state) {
    BenchStore bench(state);
    if (!bench.store) return;
    int value = 0;
    for (auto _ : state) bench.store->SetInt("k", ++value);
}
BENCHMARK(BM_StoreWriteInt);

void BM_StoreReadInt(benchmark::State& state) {
    BenchStore bench(state);
    if (!bench.store) return;
    bench.store->SetInt("k", 12345);
    for (auto _ : state) benchmark::DoNotOptimize(bench.store->GetInt("k", 0));
}
BENCHMARK(BM_StoreReadInt);

}  // namespace
