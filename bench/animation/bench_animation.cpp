// One frame of a scene with 10,000 animated objects, on one core: 2,000 each
// of UI moves and UI scales eased by a curve, group-opacity fades, UI spins,
// and spins of plain (non-UI) objects, all running for the whole benchmark.
// The budget is 1 ms a frame for the animations.
//
// BM_FrameWithIdleAnimations is the same scene with every animation at rest
// and BM_FrameWithoutAnimations the same objects without animation
// components: an animation that does not run must cost nothing, so these two
// should not differ. The running frame minus the idle one is what the
// animations cost.

#include <benchmark/benchmark.h>

#include <string>

#include "framework/animation/SimpleRotateAnimation.h"
#include "framework/animation/StandardAnimationComponents.h"
#include "framework/animation/UIFadeAnimation.h"
#include "framework/animation/UIMoveAnimation.h"
#include "framework/animation/UIRotateAnimation.h"
#include "framework/animation/UIScaleAnimation.h"
#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/graphics/Screen.h"
#include "platform/input/Input.h"
#include "platform/loop/FrameLoop.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/CanvasGroup.h"
#include "platform/ui/layout/RectTransform.h"

namespace {

using namespace Engine;
using namespace Quorvel::Standard;

enum class Animations { None, Idle, Running };

constexpr int PerKind = 2000;
constexpr float FrameSeconds = 1.0f / 60.0f;
/// Long enough that no finite run ends during a benchmark.
constexpr float LongRun = 3600.0f;

class AnimatedScene {
public:
    explicit AnimatedScene(Animations animations) {
        RegisterStandardAnimationComponents();
        SceneObject& root = scene.CreateObject("Canvas");
        root.AddComponent<Canvas>();
        const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
        const bool animated = animations != Animations::None;
        const bool running = animations == Animations::Running;
        for (int i = 0; i < PerKind; ++i) {
            if (auto* move = Element<UIMoveAnimation>(root, animated)) {
                move->deltaPos = Vec2(300.0f, 0.0f);
                move->animTime = LongRun;
                move->animCurve = ease;
                if (running) move->StartAnimation();
            }
            if (auto* scale = Element<UIScaleAnimation>(root, animated)) {
                scale->deltaScale = Vec3(0.5f);
                scale->animTime = LongRun;
                scale->animCurve = ease;
                if (running) scale->StartAnimation();
            }
            if (auto* fade = Element<UIFadeAnimation>(root, animated, true)) {
                fade->animTime = 0.5f;
                if (running) fade->StartAnimation();
            }
            if (auto* rotate = Element<UIRotateAnimation>(root, animated)) {
                rotate->rotateSpeed = 90.0f;
                if (running) rotate->StartAnimation();
            }
            SceneObject& plain = scene.CreateObject("Plain");
            if (animated) {
                auto* spin = plain.AddComponent<SimpleRotateAnimation>();
                spin->RotateSpeeds = Vec3(0.0f, 45.0f, 0.0f);
                if (running) spin->StartAnimation();
            }
        }
        loop.Step(FrameSeconds);
    }

    void Frame() { loop.Step(FrameSeconds); }
    std::size_t Routines() { return scene.Routines().LiveCount(); }

private:
    template <typename A>
    A* Element(SceneObject& root, bool animated, bool withGroup = false) {
        SceneObject& object = scene.CreateObject("Element", &root.GetTransform());
        object.AddComponent<RectTransform>()->SetLayout(Vec2(0.5f), Vec2(0.5f), Vec2(0.0f), Vec2(40.0f), Vec2(0.5f));
        if (withGroup) object.AddComponent<CanvasGroup>();
        return animated ? object.AddComponent<A>() : nullptr;
    }

    LogCapture quiet;
    EngineContext context;
    Screen screen{1080, 1920};
    ProvidedService<Screen> provideScreen{context, screen};
    Scene scene{context};
    Input input;
    FrameLoop loop{scene, input};
    ActiveContext active{context};
};

void RunFrames(benchmark::State& state, Animations animations) {
    AnimatedScene scene(animations);
    for (auto _ : state) scene.Frame();
    state.counters["routines"] = static_cast<double>(scene.Routines());
}

void BM_FrameWithRunningAnimations(benchmark::State& state) { RunFrames(state, Animations::Running); }
BENCHMARK(BM_FrameWithRunningAnimations)->Unit(benchmark::kMicrosecond);

void BM_FrameWithIdleAnimations(benchmark::State& state) { RunFrames(state, Animations::Idle); }
BENCHMARK(BM_FrameWithIdleAnimations)->Unit(benchmark::kMicrosecond);

void BM_FrameWithoutAnimations(benchmark::State& state) { RunFrames(state, Animations::None); }
BENCHMARK(BM_FrameWithoutAnimations)->Unit(benchmark::kMicrosecond);

}  // namespace
