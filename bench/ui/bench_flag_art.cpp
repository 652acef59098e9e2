// Painting the identity service's country flags: every flag (96 x 64 pixels
// each) into one atlas texture, as FlagArt::Register does for a session whose
// content places the identity service (the gallery's).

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
