// Painting the framework's pictures: the whole Standard set (eleven sprites,
// about 150 000 pixels with four soft shadows) into one atlas texture, as a
// session does when it first shows one of them (StandardArt::Register only
// lays the atlas out). This is meant to take a few milliseconds.
//
// BM_PaintRoundedPanel is one 256 x 256 rounded rectangle with its shadow:
// the cost per pixel of a fill and of a blur, to see which one grows.

#include <benchmark/benchmark.h>

#include "framework/ui/art/StandardArt.h"
#include "platform/graphics/paint/Painter.h"

namespace {

using namespace Engine;

void BM_PaintStandardArt(benchmark::State& state) {
    for (auto _ : state) {
        std::shared_ptr<SpriteAtlas> atlas = Quorvel::Standard::StandardArt::Paint();
        benchmark::DoNotOptimize(atlas->GetTexture()->Pixels().data());
    }
}
BENCHMARK(BM_PaintStandardArt)->Unit(benchmark::kMillisecond);

void BM_PaintRoundedPanel(benchmark::State& state) {
    const Shape panel = Shape::RoundedRect({24, 24, 208, 208}, 32);
    for (auto _ : state) {
        Bitmap bitmap(256, 256);
        Painter painter(bitmap);
        if (state.range(0) != 0) painter.DropShadow(panel, 0, 4, 6, Color(0, 0, 0, 0.3f));
        painter.Fill(panel, Brush::Vertical(24, 232, Color(1, 1, 1, 1), Color(0.9f, 0.92f, 0.95f, 1)));
        benchmark::DoNotOptimize(bitmap.Bytes().data());
    }
}
BENCHMARK(BM_PaintRoundedPanel)->ArgName("shadow")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
