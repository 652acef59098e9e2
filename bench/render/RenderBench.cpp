// The renderer's CPU cost per frame in a crowded stage: 150 running figures,
// the striped ground, a hole, a camera and the stage's look (sky, fog,
// hemisphere light), at 720 x 1280. Collect builds the frame's
// draw list only (poses and matrices); Submit draws the whole frame offscreen
// with GL (collect, instance uploads, draw calls, UI) and needs a display for
// the GL context (Xvfb does); without one it is skipped. The CPU column is
// the benchmark thread's time, which leaves out a GPU's (or llvmpipe's
// rasteriser threads') work.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/Scene.h"
#include "platform/draw/Figure.h"
#include "platform/draw/GroundOpening.h"
#include "platform/draw/HoledSurface.h"
#include "platform/draw/RegisterRenderComponents.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Screen.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/RegisterPhysicsComponents.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderable.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneLook.h"
#include "platform/view/Camera.h"
#include "platform/window/Window.h"

namespace {

using namespace Engine;

constexpr int Width = 720;
constexpr int Height = 1280;
constexpr int Runners = 150;
constexpr int HoleSides = 32;  // as the stages' hole outline

/// A stage seen by the game's camera with `Runners` figures running on it.
struct CrowdScene {
    CrowdScene() {
        RegisterRenderComponents();
        RegisterPhysicsComponents();
        RegisterComponent<Camera>();
        RegisterComponent<Animator>();

        SceneObject& camera = scene.CreateObject("Main Camera");
        camera.SetTag("MainCamera");
        camera.GetTransform().SetPosition({0.0f, 12.5f, -10.5f});
        camera.GetTransform().SetEulerAngles({38.0f, 0.0f, 0.0f});
        camera.AddComponent<Camera>();

        // The ground cut by a hole of radius 1.3, drawn as a pit as in play.
        PolygonCollider2D& outline = *scene.CreateObject("HoleOutline").AddComponent<PolygonCollider2D>();
        std::vector<Vec2> circle;
        for (int i = 0; i < HoleSides; ++i) {
            const float angle = 6.2831853f * static_cast<float>(i) / HoleSides;
            circle.emplace_back(std::cos(angle), std::sin(angle));
        }
        outline.SetPathCount(1);
        outline.SetPath(0, circle);
        HoledSurface& ground = *scene.CreateObject("Ground").AddComponent<HoledSurface>();
        ground.size = {12.0f, 40.0f};
        ground.offset = {0.0f, 0.0f, 14.0f};
        ground.color = Color(0.48f, 0.79f, 0.44f);
        ground.pattern = "stripes";
        ground.patternColor = Color(0.42f, 0.72f, 0.38f);
        scene.CreateObject("Look").AddComponent<SceneLook>();
        SceneObject& hole = scene.CreateObject("Hole");
        hole.GetTransform().SetPosition({0.0f, -3.12f, 12.0f});
        hole.GetTransform().SetLocalScale({2.0f, 1.5f, 2.0f});
        hole.AddComponent<GroundOpening>()->outline = &outline;

        for (int i = 0; i < Runners; ++i) {
            SceneObject& runner = scene.CreateObject("Runner");
            runner.GetTransform().SetPosition({-5.0f + static_cast<float>(i % 10), 0.0f, 8.0f + 1.5f * static_cast<float>(i / 10)});
            runner.GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
            Animator& animator = *runner.AddComponent<Animator>();
            animator.SetTrigger("Run");
            runner.AddComponent<Figure>()->color = Color(0.91f, 0.33f, 0.25f);
        }
    }

    void Collect(DrawList& list) {
        list.Clear();
        for (Renderable* r : scene.FindObjectsOfType<Renderable>()) r->Collect(list);
    }

    Screen screen{Width, Height};
    Scene scene;
    ProvidedService<Screen> provideScreen{scene.Context(), screen};
};

void Collect(benchmark::State& state) {
    CrowdScene crowd;
    DrawList list;
    for (auto _ : state) {
        crowd.Collect(list);
        benchmark::DoNotOptimize(list.Count());
    }
    state.counters["copies"] = static_cast<double>(list.Count());
}
BENCHMARK(Collect)->Name("RenderCollect/150Runners")->Unit(benchmark::kMicrosecond);

void Submit(benchmark::State& state) {
    std::string reason;
    if (!Window::DisplayAvailable(reason)) {
        state.SkipWithError(("no display for a GL context: " + reason).c_str());
        return;
    }
    WindowSettings settings;
    settings.visible = false;
    auto window = Window::Open(settings);
    if (!window) {
        state.SkipWithError(("no GL context: " + window.ErrorText()).c_str());
        return;
    }
    auto renderer = Renderer::Create();
    if (!renderer || !renderer.Value()->UseOffscreenTarget(Width, Height)) {
        state.SkipWithError("the renderer cannot draw offscreen");
        return;
    }
    CrowdScene crowd;
    Renderer& draw = *renderer.Value();
    for (auto _ : state) draw.Render(crowd.scene, Width, Height);
    state.counters["copies"] = static_cast<double>(draw.LastDrawCount());
    renderer.Value().reset();
}
BENCHMARK(Submit)->Name("RenderSubmit/150Runners/720x1280")->Unit(benchmark::kMillisecond);

}  // namespace
