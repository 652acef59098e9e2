#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "tests/common/SceneFixture.h"

using namespace Engine;

namespace {

// Shared by the probe and the physics, so the fixture has to clear it before each test.
std::vector<std::string> order;

class Probe : public Component {
public:
    static constexpr std::string_view TypeName = "FrameOrderProbe";
    void Start() override {
        order.push_back("Start");
        StartRoutine(FrameWaiter());
        StartRoutine(StepWaiter());
    }
    void FixedUpdate() override { order.push_back("FixedUpdate"); }
    void Update() override { order.push_back("Update"); }
    void LateUpdate() override { order.push_back("LateUpdate"); }

private:
    Routine FrameWaiter() {
        while (true) {
            // Waits before it logs, so the frame that starts the routine adds no entry.
            co_await NextFrame{};
            order.push_back("frame wait");
        }
    }
    Routine StepWaiter() {
        while (true) {
            co_await NextPhysicsStep{};
            order.push_back("step wait");
        }
    }
};

class RecordingPhysics : public PhysicsStepper {
public:
    void Step(float seconds) override {
        order.push_back("simulate");
        // The step stays 0.02 s however long the frame was.
        EXPECT_FLOAT_EQ(seconds, 0.02f);
    }
};

class FrameOrder : public Testing::SceneFixture {
protected:
    FrameOrder() {
        order.clear();
        // The loop is given a pointer to the fixture's member rather than an object of its own.
        loop.SetPhysics(&physics);
    }
    RecordingPhysics physics;
};

}  // namespace

TEST_F(FrameOrder, WaitsResumeAtTheirPointsOfTheFrame) {
    scene.CreateObject("probe").AddComponent<Probe>();
    Frame(0.01f);  // no whole physics step yet
    EXPECT_EQ(order, (std::vector<std::string>{"Start", "Update", "LateUpdate"}));
    order.clear();
    Frame(0.03f);  // 0.04 s in all: two physics steps
    // Each step runs the callbacks, then the simulation, then the routines waiting for it. Start
    // is missing, as it ran in the first frame.
    EXPECT_EQ(order, (std::vector<std::string>{"FixedUpdate", "simulate", "step wait", "FixedUpdate", "simulate",
                                               "step wait", "Update", "frame wait", "LateUpdate"}));
}

TEST_F(FrameOrder, TimeAdvancesScaledAndUnscaled) {
    Time::SetTimeScale(0.5f);
    // Ten frames of 0.1 s at half speed make 0.5 s of scaled time, or 25 steps of 0.02 s.
    Frames(10, 0.1f);
    EXPECT_NEAR(Time::CurrentTime(), 0.5f, 1e-5f);
    EXPECT_NEAR(Time::UnscaledTime(), 1.0f, 1e-5f);
    EXPECT_EQ(scene.Time().physicsStepCount, 25u);
    EXPECT_EQ(Time::FrameCount(), 10u);

    Time::SetTimeScale(0.0f);
    Frames(5, 0.1f);
    EXPECT_EQ(scene.Time().physicsStepCount, 25u) << "a time scale of 0 runs no physics step";
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
}

TEST_F(FrameOrder, LongFramesAreClippedSoPhysicsDoesNotBurst) {
    Frame(5.0f);
    // 1/3 s holds 16 whole steps, which take 0.32 s.
    EXPECT_EQ(scene.Time().physicsStepCount, 16u) << "1/3 s of 0.02 s steps";
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 5.0f);
}

TEST_F(FrameOrder, BackgroundStopsTheRealTimeLoop) {
    loop.SetInBackground(true);
    int polls = 0;
    // The callback returns true three times and then ends the loop.
    loop.Run([&] { return ++polls < 4; });
    EXPECT_EQ(Time::FrameCount(), 0u) << "no frames while in the background";

    Time::SetRunInBackground(true);
    Time::SetTargetFrameRate(0);
    polls = 0;
    loop.Run([&] { return ++polls < 4; });
    EXPECT_EQ(Time::FrameCount(), 3u);
}
