#pragma once
// A key-value store for benchmarks: in a fresh temporary folder (deleted
// afterwards), holding as many keys as a played-through save.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "platform/storage/KeyValueStore.h"

namespace Bench {

class BenchStore {
public:
    static constexpr int SavedKeys = 60;

    /// Skips the benchmark with the reason when the store cannot be made (store stays null).
    explicit BenchStore(benchmark::State& state) {
        std::string pattern = (std::filesystem::temp_directory_path() / "sinkhole-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            state.SkipWithError("cannot create a temporary folder");
            return;
        }
        folder = pattern;
        auto opened = Engine::KeyValueStore::Open(folder / "store.db");
        if (!opened.Ok()) {
            state.SkipWithError(opened.ErrorText().c_str());
            return;
        }
        store = std::move(opened).Value();
        for (int i = 0; i < SavedKeys; ++i) store->SetInt("saved-key-" + std::to_string(i), i);
    }
    ~BenchStore() {
        store.reset();
        if (!folder.empty()) {
            if (auto deleted = Engine::Files::Delete(folder); !deleted.Ok()) Engine::Log::Warning(deleted.ErrorText());
        }
    }
    BenchStore(const BenchStore&) = delete;
    BenchStore& operator=(const BenchStore&) = delete;

    std::unique_ptr<Engine::KeyValueStore> store;

private:
    std::filesystem::path folder;
};

}  // namespace Bench
