#pragma once
// Drives a scene through its frames in a fixed order:
//   1. input is latched, and the context's FramePollers are polled (network
//      transfers advance)
//   2. physics: for each whole fixed step of accumulated scaled time, the
//      per-step callbacks, the simulation step with its contacts, then the
//      routines waiting for a physics step (a time scale of 0 runs no step)
//   3. first-frame callbacks of components that became active
//   4. per-frame callbacks
//   5. routines waiting for a frame, or for seconds that have run out
//   6. after-frame callbacks
//   7. render (when a renderer is set)
//   8. objects destroyed during the frame are removed
// Step() runs one frame of a given length, so tests are reproducible; Run()
// paces frames in real time. The scene's engine context is active during a
// frame; the loop's input is that context's input unless it already has one.

#include <functional>

#include "platform/core/Callback.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/loop/PhysicsStepper.h"

namespace Engine {

class FrameLoop {
public:
    FrameLoop(Scene& scene, Input& input);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    void SetPhysics(PhysicsStepper* stepper) { physics = stepper; }
    void SetRenderer(Callback<> render) { renderer = std::move(render); }

    /// Runs one frame that lasted `realSeconds` of real time.
    void Step(float realSeconds);
    /// Runs `frames` frames of `frameSeconds` each.
    void StepFrames(int frames, float frameSeconds = 1.0f / 60.0f);
    /// Runs frames of `frameSeconds` until `done` returns true or `maxFrames`
    /// have run; returns whether `done` became true.
    bool StepUntil(const std::function<bool()>& done, int maxFrames, float frameSeconds = 1.0f / 60.0f);

    /// Runs in real time, paced to the target frame rate, until `keepRunning`
    /// returns false. While in the background (and not set to run there) no
    /// frame runs and no time passes.
    void Run(const std::function<bool()>& keepRunning);
    /// Told by the window when it is minimised or loses focus, and back.
    void SetInBackground(bool value) { inBackground = value; }
    bool InBackground() const { return inBackground; }

private:
    Scene& scene;
    Input& input;
    PhysicsStepper* physics = nullptr;
    Callback<> renderer;
    double accumulator = 0.0;
    bool inBackground = false;
};

}  // namespace Engine
