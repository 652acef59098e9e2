#pragma once
// A running scene for tests: scene, input and frame loop, stepped by hand at a
// fixed 1/60 s frame unless a test asks for another length.

#include <gtest/gtest.h>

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
    Engine::Scene scene;
    Engine::Input input;
    Engine::FrameLoop loop{scene, input};
};

}  // namespace Testing
