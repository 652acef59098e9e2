/*
 * Advances the scene by one frame per Step call, with the scene's context active throughout. Clock
 * values are updated first, since the callbacks and physics steps that follow depend on them.
 * Scaled time that doesn't fill a fixed step stays in the accumulator for later frames.
 */
#include "platform/loop/FrameLoop.h"

#include <algorithm>

#include "platform/core/FramePollers.h"

namespace Engine {
namespace {

// A frame length that is a whole number of physics steps up to rounding
// should run exactly that many steps.
constexpr double StepEpsilon = 1e-7;

}  // namespace

FrameLoop::FrameLoop(Scene& scene, Input& input) : scene(scene), input(input) {
    if (!scene.Context().Find<Input>()) scene.Context().Provide<Input>(&input);
}

FrameLoop::~FrameLoop() { scene.Context().Withdraw<Input>(&input); }

void FrameLoop::Step(float realSeconds) {
    ActiveContext active(scene.Context());
    TimeState& time = scene.Time();
    const float real = std::max(0.0f, realSeconds);
    // A long stall is cut for scaled time and physics, while the unscaled values keep its full
    // length.
    const float clipped = std::min(real, time.maximumDeltaTime);
    time.unscaledDeltaTime = real;
    time.deltaTime = clipped * time.timeScale;
    time.unscaledTime += real;
    time.time += time.deltaTime;
    ++time.frameCount;
    scene.BeginFrame();

    input.BeginFrame();
    if (FramePollers* pollers = scene.Context().Find<FramePollers>()) pollers->PollAll();

    const double step = time.fixedDeltaTime;
    accumulator += time.deltaTime;
    // With a step of 0.02, a frame of 0.05 runs two steps and leaves 0.01. A step of 0 would never
    // end the loop, so it runs none.
    while (step > 0.0 && accumulator + StepEpsilon >= step) {
        accumulator -= step;
        ++time.physicsStepCount;
        time.fixedTime += step;
        time.inPhysicsStep = true;
        scene.RunFixedUpdate();
        if (physics) physics->Step(time.fixedDeltaTime);
        time.inPhysicsStep = false;
        scene.Routines().ResumePhysicsWaits();
    }
    // The tolerance can let a step start slightly early, leaving a tiny negative remainder.
    if (accumulator < 0.0) accumulator = 0.0;

    scene.RunStart();
    scene.RunUpdate();
    scene.Routines().ResumeFrameWaits();
    scene.RunLateUpdate();
    renderer.Invoke();
    scene.EndFrame();
}

void FrameLoop::StepFrames(int frames, float frameSeconds) {
    for (int i = 0; i < frames; ++i) Step(frameSeconds);
}

bool FrameLoop::StepUntil(const std::function<bool()>& done, int maxFrames, float frameSeconds) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Step(frameSeconds);
    }
    // Asks once more, so a condition met by the last frame counts.
    return done();
}

}  // namespace Engine
