#pragma once
// A running scene for tests: a fresh engine context with its scene, input and
// frame loop, stepped by hand at a fixed 1/60 s frame unless a test asks for
// another length. The context is active for the test's whole body, so static
// entry points (Time, X::Current()) called from the test reach this scene.

#include <gtest/gtest.h>

#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/loop/FrameLoop.h"

namespace Testing {

class SceneFixture : public ::testing::Test {
protected:
    static constexpr float FrameTime = 1.0f / 60.0f;

    void Frames(int count, float seconds = FrameTime) { loop.StepFrames(count, seconds); }
    void Frame(float seconds = FrameTime) { loop.Step(seconds); }

    Engine::LogCapture log;
    Engine::EngineContext context;
    Engine::Scene scene{context};
    Engine::Input input;
    Engine::FrameLoop loop{scene, input};
    Engine::ActiveContext active{context};
};

}  // namespace Testing
