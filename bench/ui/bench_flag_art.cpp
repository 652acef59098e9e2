// Painting the identity service's country flags: every flag (96 x 64 pixels
// each) into one atlas texture, as a session whose content places the
// identity service (the gallery's) does when it first shows a flag.

#include <benchmark/benchmark.h>

#include "framework/services/art/FlagArt.h"

namespace {

void BM_PaintFlags(benchmark::State& state) {
    for (auto _ : state) {
        std::shared_ptr<Engine::SpriteAtlas> atlas = Quorvel::Standard::FlagArt::Paint();
        benchmark::DoNotOptimize(atlas->GetTexture()->Pixels().data());
    }
}
BENCHMARK(BM_PaintFlags)->Unit(benchmark::kMillisecond);

}  // namespace
