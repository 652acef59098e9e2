// Layout and vertex generation of a typical screen: 200 UI elements, 50 of
// them texts, on a 1080 x 2340 screen scaled from a 720 x 1280 reference. Ten
// panels each hold a title (best fit, with a shadow), a badge and a grid of
// eight cells; half the cells carry a label and half an icon.
//
// BM_UiRelayoutAndRebuild changes the screen size on every iteration, so every
// element is placed again, the grids lay out again and every graphic builds
// its vertex stream again (glyphs are already in the font texture after the
// first pass). BM_UiSteadyRebuild is a frame in which nothing changed.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/graphics/Screen.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/CanvasScaler.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Shadow.h"
#include "platform/ui/widgets/Text.h"

namespace {

using namespace Engine;

class BenchScreen {
public:
    BenchScreen() {
        SceneObject& root = scene.CreateObject("Canvas");
        canvas = root.AddComponent<Canvas>();
        auto* scaler = root.AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({720, 1280});
        canvas->UpdateLayout();

        for (int p = 0; p < 10; ++p) {
            const float row = static_cast<float>(p / 2);
            const float column = static_cast<float>(p % 2);
            SceneObject& panel = Add<Image>(root, "Panel", {0.5f * column, 0.8f - 0.2f * row}, {0.5f * column + 0.5f, 1.0f - 0.2f * row},
                                            Vec2(0), Vec2(-16));
            Text& title = *Add<Text>(panel, "Title", {0, 1}, {1, 1}, {0, -4}, {-8, 40}).GetComponent<Text>();
            title.SetText("Stage " + std::to_string(p + 1) + " complete!");
            title.SetAlignment(TextAnchor::MiddleCenter);
            title.SetResizeTextForBestFit(true);
            title.SetResizeTextMinSize(16);
            title.SetResizeTextMaxSize(32);
            title.Object().AddComponent<Shadow>();
            Add<Image>(panel, "Badge", {1, 1}, {1, 1}, {-10, -10}, {24, 24});
            SceneObject& gridObject = AddRect(panel, "Grid", {0, 0}, {1, 1}, {0, -24}, {-8, -56});
            auto* grid = gridObject.AddComponent<GridLayoutGroup>();
            grid->SetCellSize({80, 70});
            grid->SetSpacing({6, 6});
            grid->SetConstraintCount(4);
            grid->SetChildAlignment(TextAnchor::MiddleCenter);
            grids.push_back(grid);
            for (int c = 0; c < 8; ++c) {
                SceneObject& cell = Add<Image>(gridObject, "Cell", Vec2(0.5f), Vec2(0.5f), Vec2(0), Vec2(10));
                if (c % 2 == 0) {
                    Text& text = *Add<Text>(cell, "Label", {0, 0}, {1, 0.4f}, Vec2(0), Vec2(0)).GetComponent<Text>();
                    text.SetText("Item " + std::to_string(p * 8 + c));
                    text.SetFontSize(18);
                    text.SetAlignment(TextAnchor::LowerCenter);
                } else {
                    Add<Image>(cell, "Icon", {0.2f, 0.3f}, {0.8f, 0.9f}, Vec2(0), Vec2(0));
                }
            }
        }
    }

    void Relayout(int frame) {
        screen.SetSize(1080, frame % 2 == 0 ? 2340 : 2400);
        canvas->UpdateLayout();
        for (GridLayoutGroup* grid : grids) grid->LayoutChildren();
        for (Graphic* graphic : scene.FindObjectsOfType<Graphic>()) graphic->SetVerticesDirty();
    }

    /// UI elements on the canvas (the canvas itself not counted).
    std::size_t ElementCount() const { return scene.FindObjectsOfType<RectTransform>().size() - 1; }
    std::size_t TextCount() const { return scene.FindObjectsOfType<Text>().size(); }

    Screen screen{1080, 2340};
    Scene scene;
    ProvidedService<Screen> provideScreen{scene.Context(), screen};
    Canvas* canvas = nullptr;
    std::vector<GridLayoutGroup*> grids;

private:
    SceneObject& AddRect(SceneObject& parent, const char* name, const Vec2& anchorMin, const Vec2& anchorMax, const Vec2& position,
                         const Vec2& size) {
        SceneObject& object = scene.CreateObject(name, &parent.GetTransform());
        object.AddComponent<RectTransform>()->SetLayout(anchorMin, anchorMax, position, size, Vec2(0.5f));
        return object;
    }
    template <typename G>
    SceneObject& Add(SceneObject& parent, const char* name, const Vec2& anchorMin, const Vec2& anchorMax, const Vec2& position,
                     const Vec2& size) {
        SceneObject& object = AddRect(parent, name, anchorMin, anchorMax, position, size);
        object.AddComponent<G>();
        return object;
    }
};

void BM_UiRelayoutAndRebuild(benchmark::State& state) {
    BenchScreen screen;
    int frame = 0;
    screen.Relayout(frame++);
    screen.canvas->Rebuild();  // fills the font texture once
    for (auto _ : state) {
        screen.Relayout(frame++);
        const CanvasMesh& mesh = screen.canvas->Rebuild();
        benchmark::DoNotOptimize(mesh.vertices.data());
    }
    state.counters["elements"] = static_cast<double>(screen.ElementCount());
    state.counters["texts"] = static_cast<double>(screen.TextCount());
    state.counters["vertices"] = static_cast<double>(screen.canvas->Rebuild().vertices.size());
}
BENCHMARK(BM_UiRelayoutAndRebuild)->Unit(benchmark::kMicrosecond);

void BM_UiSteadyRebuild(benchmark::State& state) {
    BenchScreen screen;
    screen.Relayout(0);
    screen.canvas->Rebuild();
    for (auto _ : state) {
        const CanvasMesh& mesh = screen.canvas->Rebuild();
        benchmark::DoNotOptimize(mesh.vertices.data());
    }
}
BENCHMARK(BM_UiSteadyRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
