// The cost of an underline on a text's rebuild: one 32-glyph text built again
// on every iteration, plain (BM_TextRebuild) and with an Underline
// (BM_UnderlinedTextRebuild). The glyphs and the "*" glyph are in the font
// texture after the first pass, so the difference is the underline's own work:
// reading the "*" glyph and appending one quad, with no allocation.

#include <benchmark/benchmark.h>

#include "framework/ui/Underline.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/graphics/Screen.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Text.h"

namespace {

using namespace Engine;

class BenchText {
public:
    explicit BenchText(bool underlined) {
        SceneObject& root = scene.CreateObject("Canvas");
        root.AddComponent<Canvas>();
        SceneObject& object = scene.CreateObject("Label", &root.GetTransform());
        object.AddComponent<RectTransform>()->SetLayout(Vec2(0.5f), Vec2(0.5f), Vec2(0.0f), Vec2(640, 80), Vec2(0.5f));
        text = object.AddComponent<Text>();
        text->SetFontSize(32);
        text->SetText("Underlined: the line is one quad");
        if (underlined) object.AddComponent<Quorvel::Standard::Underline>();
        (void)text->Mesh();
    }

    std::size_t Rebuild() {
        text->SetVerticesDirty();
        return text->Mesh().size();
    }

private:
    LogCapture quiet;
    EngineContext context;
    Scene scene{context};
    Screen screen{720, 1280};
    ProvidedService<Screen> provideScreen{context, screen};
    ActiveContext active{context};
    Text* text = nullptr;
};

void RunRebuild(benchmark::State& state, bool underlined) {
    BenchText bench(underlined);
    for (auto _ : state) benchmark::DoNotOptimize(bench.Rebuild());
    state.counters["vertices"] = static_cast<double>(bench.Rebuild());
}

void BM_TextRebuild(benchmark::State& state) { RunRebuild(state, false); }
void BM_UnderlinedTextRebuild(benchmark::State& state) { RunRebuild(state, true); }

BENCHMARK(BM_TextRebuild);
BENCHMARK(BM_UnderlinedTextRebuild);

}  // namespace
