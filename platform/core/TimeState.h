#pragma once
// The clock values of one running scene, advanced by the frame loop.

#include <cstdint>

namespace Engine {

struct TimeState {
    /// Scaled game time at the start of this frame, in seconds.
    double time = 0.0;
    /// Unscaled real time at the start of this frame, in seconds.
    double unscaledTime = 0.0;
    /// Scaled time of the physics step being run or last run, in seconds.
    double fixedTime = 0.0;
    /// Scaled and unscaled length of this frame, in seconds.
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    /// Length of one physics step, in seconds of scaled time.
    float fixedDeltaTime = 0.02f;
    /// Multiplies real time into game time; 0 pauses the game.
    float timeScale = 1.0f;
    /// Longest frame the loop accounts for, in seconds; longer stalls are clipped
    /// so a hitch does not trigger a burst of physics steps.
    float maximumDeltaTime = 1.0f / 3.0f;
    /// Frames begun so far; 0 before the first frame.
    std::uint64_t frameCount = 0;
    /// Physics steps begun so far.
    std::uint64_t physicsStepCount = 0;
    /// True while the per-physics-step callbacks and the step run.
    bool inPhysicsStep = false;
    /// Frames per second the loop paces itself to; 0 or less runs unpaced.
    int targetFrameRate = 60;
    /// When false the loop runs no frames while the application is in the background.
    bool runInBackground = false;
};

}  // namespace Engine
