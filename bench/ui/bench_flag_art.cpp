// Painting the identity service's country flags at start-up: every flag
// (96 x 64 pixels each) into one atlas texture, as FlagArt::Register does for
// every session beside the Standard set, within the same start-up budget.

#include <benchmark/benchmark.h>

#include "framework/services/art/FlagArt.h"

namespace {

void BM_PaintFlags(benchmark::State& state) {
    for (auto _ : state) {
        std::shared_ptr<Engine::SpriteAtlas> atlas = Quorvel::Standard::FlagArt::Paint();
        benchmark::DoNotOptimize(atlas);
    }
}
BENCHMARK(BM_PaintFlags)->Unit(benchmark::kMillisecond);

}  // namespace
