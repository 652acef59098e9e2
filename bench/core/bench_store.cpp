// Cost of one durable write and one read in the key-value store, on a store in a
// fresh temporary folder that holds as many keys as a played-through save.

#include <benchmark/benchmark.h>

#include "bench/BenchStore.h"

namespace {

using Bench::BenchStore;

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
