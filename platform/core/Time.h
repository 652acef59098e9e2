#pragma once
// Read access to the clock of the active engine context's scene, for
// components and helpers. Inside a physics step DeltaTime() is the fixed step,
// as callers expect there. Outside any active context the reads give neutral
// values and the writes are dropped; the first such call is logged.

#include <cstdint>

#include "platform/core/Scene.h"

namespace Engine {

class Time {
public:
    static float DeltaTime() {
        const TimeState* t = State();
        if (!t) return 0.0f;
        return t->inPhysicsStep ? t->fixedDeltaTime : t->deltaTime;
    }
    static float UnscaledDeltaTime() { return State() ? State()->unscaledDeltaTime : 0.0f; }
    static float FixedDeltaTime() { return State() ? State()->fixedDeltaTime : 0.02f; }
    /// Scaled seconds since the scene started, at the start of this frame.
    static float CurrentTime() { return State() ? static_cast<float>(State()->time) : 0.0f; }
    static float UnscaledTime() { return State() ? static_cast<float>(State()->unscaledTime) : 0.0f; }
    static float TimeScale() { return State() ? State()->timeScale : 1.0f; }
    /// 0 pauses scaled time and physics; unscaled time runs on.
    static void SetTimeScale(float scale) {
        if (TimeState* t = State()) t->timeScale = scale < 0.0f ? 0.0f : scale;
    }
    static std::uint64_t FrameCount() { return State() ? State()->frameCount : 0; }
    static int TargetFrameRate() { return State() ? State()->targetFrameRate : 60; }
    static void SetTargetFrameRate(int fps) {
        if (TimeState* t = State()) t->targetFrameRate = fps;
    }
    static bool RunInBackground() { return State() && State()->runInBackground; }
    static void SetRunInBackground(bool value) {
        if (TimeState* t = State()) t->runInBackground = value;
    }

private:
    static TimeState* State() {
        Scene* scene = Scene::Current();
        if (!scene) ReportNoScene();
        return scene ? &scene->Time() : nullptr;
    }
    static void ReportNoScene();
};

}  // namespace Engine
