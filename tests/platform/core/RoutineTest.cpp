/*
 * Steps a scene frame by frame and checks when coroutine bodies run, pause and end. Most tests
 * start a body through the fixture's runner component, advance the scene with Frame or Frames, and
 * then read the shared list of steps, where the bodies record how far they came, along with the
 * state of the routine's handle. Waits are tried on both the scaled and the real-time clock. The
 * remaining tests cover the ways a routine ends early: a stop, an exception, or an owner that is
 * deactivated or destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "tests/common/CaseName.h"
#include "tests/common/SceneFixture.h"

using namespace Engine;

namespace {

class Runner : public Component {
public:
    static constexpr std::string_view TypeName = "RoutineRunner";
};

// Runs a one-off action from inside its Update.
struct Starter : Component {
    static constexpr std::string_view TypeName = "RoutineStarter";
    std::function<void()> onUpdate;
    void Update() override {
        // The exchange empties onUpdate before the action runs, so the action runs once although
        // Update is called again on later frames, and an action that sets a new one does not have
        // it wiped afterwards.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
};

class Routines : public Testing::SceneFixture {
protected:
    // The base fixture is built before this initialiser runs, so the scene already exists here.
    // The object's name appears again in the log text that the exception test expects.
    Runner& runner = *scene.CreateObject("runner").AddComponent<Runner>();
    std::vector<std::string> steps;

    // The body records one step on each side of its single wait, so one step means it is still
    // waiting and two mean it has finished. The parameters are taken by value because the
    // coroutine outlives the call that made it; a reference to a caller's temporary would dangle
    // after the first suspension.
    Routine Waits(float seconds, bool realtime) {
        steps.push_back("begin");
        if (realtime) {
            co_await WaitForSecondsRealtime(seconds);
        } else {
            co_await WaitForSeconds(seconds);
        }
        steps.push_back("end");
    }
};

// A wait on the scaled or the real-time clock, `seconds` long.
struct ClockCase {
    const char* name;
    bool realtime;
    float seconds;
};
class RoutineClock : public Routines, public ::testing::WithParamInterface<ClockCase> {};

// The routine's object is deactivated or destroyed.
struct OwnerCase {
    const char* name;
    // True destroys the object; false only deactivates it, so it can be activated again later.
    bool destroy;
};
class RoutineOwnerGone : public Routines, public ::testing::WithParamInterface<OwnerCase> {};

}  // namespace

TEST_F(Routines, StartRunsTheBodyEagerlyUpToTheFirstWait) {
    RoutineHandle handle = runner.StartRoutine(Waits(0.0f, false));
    // The first step is there before any frame has run, so the body ran inside StartRoutine
    // itself. Even a zero-second wait suspends it.
    EXPECT_EQ(steps, std::vector<std::string>{"begin"});
    EXPECT_TRUE(handle.IsRunning());
    Frame();
    EXPECT_EQ(steps, (std::vector<std::string>{"begin", "end"}));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_FALSE(handle.Empty()) << "the handle stays valid after the end";
    runner.StopRoutine(handle);  // stopping an ended routine does nothing
    // The handle still exists here, so a count of zero shows that holding a handle does not keep
    // an ended routine alive in the scene.
    EXPECT_EQ(scene.Routines().LiveCount(), 0u);
}

TEST_F(Routines, ZeroSecondWaitResumesOnALaterFrameEvenWhenStartedInsideTheFrame) {
    Starter* starter = scene.CreateObject("starter").AddComponent<Starter>();
    Frame();
    std::uint64_t startedIn = 0;
    starter->onUpdate = [&] {
        // The frame number is taken inside Update. The routine must finish exactly one frame
        // later, which the last check compares as startedIn + 1.
        startedIn = Time::FrameCount();
        runner.StartRoutine(Waits(0.0f, false));
    };
    Frame();
    EXPECT_EQ(steps, std::vector<std::string>{"begin"}) << "not in the frame that started it";
    Frame();
    EXPECT_EQ(steps, (std::vector<std::string>{"begin", "end"}));
    EXPECT_EQ(startedIn + 1, Time::FrameCount());
}

TEST_P(RoutineClock, TimeScaleZeroHoldsScaledWaitsButNotRealtimeOnes) {
    const bool realtime = GetParam().realtime;
    Time::SetTimeScale(0.0f);
    runner.StartRoutine(Waits(0.5f, realtime));
    // Sixty frames of 0.1 s make 6 s of real time, far beyond the 0.5 s wait, while scaled time
    // stands still.
    Frames(60, 0.1f);
    // One comparison covers both cases: two steps are expected on the real-time clock and fewer on
    // the scaled one.
    EXPECT_EQ(steps.size() == 2, realtime);
    Time::SetTimeScale(1.0f);
    // At normal scale these frames add 0.6 s, enough to finish the 0.5 s scaled wait that was held
    // until now.
    Frames(6, 0.1f);
    EXPECT_EQ(steps.size(), 2u);
}

TEST_P(RoutineClock, WaitsCountFromTheirOwnClockAfterSlowMotion) {
    // Two seconds of slow motion leave scaled time 1.5 s behind real time; each
    // wait must still last its full length on its own clock.
    Time::SetTimeScale(0.25f);
    Frames(20, 0.1f);
    Time::SetTimeScale(1.0f);
    const float seconds = GetParam().seconds;
    runner.StartRoutine(Waits(seconds, GetParam().realtime));
    // Adding 0.5 rounds to the nearest whole frame: 0.7 s gives 7 and 1.0 s gives 10. A bare cast
    // could lose a frame when the float quotient falls just under a whole number.
    const int frames = static_cast<int>(seconds / 0.1f + 0.5f);
    Frames(frames - 1, 0.1f);
    EXPECT_EQ(steps.size(), 1u) << "the wait ended early";
    Frame(0.1f);
    EXPECT_EQ(steps.size(), 2u) << "the wait ended late";
}

INSTANTIATE_TEST_SUITE_P(Clocks, RoutineClock,
                         ::testing::Values(ClockCase{"Scaled", false, 0.7f}, ClockCase{"Realtime", true, 1.0f}),
                         Testing::CaseName());

TEST_F(Routines, ScaledWaitResumesInTheFrameItRunsOut) {
    runner.StartRoutine(Waits(0.3f, false));
    Frames(2, 0.1f);
    EXPECT_EQ(steps.size(), 1u);
    // Three float steps of 0.1 need not add up to exactly 0.3, so this also checks that rounding
    // does not push the resume into a fourth frame.
    Frame(0.1f);
    EXPECT_EQ(steps.size(), 2u) << "0.3 s is over at the third 0.1 s frame";
}

TEST_P(RoutineOwnerGone, EndsItsRoutines) {
    // A separate object is used so that destroying it leaves the fixture's runner reference valid.
    SceneObject& owner = scene.CreateObject("owner");
    Runner* r = owner.AddComponent<Runner>();
    RoutineHandle handle = r->StartRoutine(Waits(0.1f, false));
    const bool destroy = GetParam().destroy;
    if (destroy) {
        scene.Destroy(owner);
    } else {
        owner.SetActive(false);
    }
    Frames(20);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "end"), 0);
    // Only the deactivated owner may be touched again; in the other case the reference refers to a
    // destroyed object, and just the handle is still used.
    if (!destroy) {
        owner.SetActive(true);
        Frames(20);
        EXPECT_EQ(std::count(steps.begin(), steps.end(), "end"), 0) << "routines do not come back on reactivation";
    }
    EXPECT_EQ(scene.Routines().LiveCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Ends, RoutineOwnerGone,
                         ::testing::Values(OwnerCase{"Deactivated", false}, OwnerCase{"Destroyed", true}),
                         Testing::CaseName());

TEST_F(Routines, StartOnAnInactiveObjectIsRefusedWithAWarning) {
    runner.Object().SetActive(false);
    RoutineHandle handle = runner.StartRoutine(Waits(0.1f, false));
    // Calling Waits only creates the coroutine. Its body first runs when StartRoutine accepts it,
    // so a refused start leaves no step behind.
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(log.Count(LogLevel::Warning, "routine not started"), 1);
}

TEST_F(Routines, ExceptionEndsOnlyThatRoutine) {
    // The list comes in as a parameter, which is kept in the coroutine's own frame; a capture
    // would live in the lambda object instead.
    auto throwing = [](std::vector<std::string>& out) -> Routine {
        out.push_back("thrower");
        co_await NextFrame{};
        throw std::runtime_error("bad step");
    };
    RoutineHandle bad = runner.StartRoutine(throwing(steps));
    RoutineHandle good = runner.StartRoutine(Waits(0.1f, false));
    Frames(10);
    EXPECT_FALSE(bad.IsRunning());
    // Both bodies start at once, which puts "thrower" before "begin". The final "end" shows that
    // the second routine outlived the exception in the first.
    EXPECT_EQ(steps, (std::vector<std::string>{"thrower", "begin", "end"}));
    EXPECT_EQ(log.Count(LogLevel::Error, "a routine of RoutineRunner on 'runner' threw and was ended: bad step"), 1);
}

TEST_F(Routines, StopOneOrAllAndStopSelf) {
    RoutineHandle a = runner.StartRoutine(Waits(0.1f, false));
    RoutineHandle b = runner.StartRoutine(Waits(0.1f, false));
    runner.StopRoutine(a);
    EXPECT_FALSE(a.IsRunning());
    EXPECT_TRUE(b.IsRunning());
    runner.StopAllRoutines();
    EXPECT_FALSE(b.IsRunning());

    RoutineHandle self;
    // The captures live in this lambda object and not in the coroutine frame, so the lambda must
    // stay alive for as long as the routine may run.
    auto stopsItself = [&]() -> Routine {
        steps.push_back("self");
        // The stop comes while the body is still running, so the body carries on to its next
        // co_await and is never resumed from there.
        runner.StopRoutine(self);
        co_await NextFrame{};
        steps.push_back("after self stop");
    };
    // The handle is filled through a pointer because the body runs before StartRoutine returns.
    // Assigning the returned handle would leave `self` empty at the moment the body stops itself.
    runner.StartRoutine(stopsItself(), &self);
    Frames(3);
    EXPECT_FALSE(self.IsRunning());
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "after self stop"), 0);
    EXPECT_EQ(runner.RoutineCount(), 0u);
}

TEST_F(Routines, WaitForAnotherRoutineConditionAndNesting) {
    bool flag = false;
    auto outer = [&]() -> Routine {
        RoutineHandle inner = runner.StartRoutine(Waits(0.1f, false));
        co_await inner;
        steps.push_back("after inner");
        co_await WaitUntil([&] { return flag; });
        steps.push_back("after condition");
        co_await Waits(0.05f, true);  // a Routine awaited directly runs nested
        steps.push_back("after nested");
    };
    runner.StartRoutine(outer());
    Frames(10);
    // The flag is still false, so the outer routine is held at its condition however many frames
    // pass.
    EXPECT_EQ(steps, (std::vector<std::string>{"begin", "end", "after inner"}));
    flag = true;
    Frame();
    Frames(10);
    // The second "begin" and "end" come from the nested wait, which writes to the same list.
    EXPECT_EQ(steps, (std::vector<std::string>{"begin", "end", "after inner", "after condition", "begin", "end", "after nested"}));
}

TEST_F(Routines, WaitingOnAStoppedRoutineResumes) {
    RoutineHandle inner = runner.StartRoutine(Waits(10.0f, false));
    auto outer = [&]() -> Routine {
        co_await inner;
        steps.push_back("released");
    };
    runner.StartRoutine(outer());
    Frames(2);
    runner.StopRoutine(inner);
    Frame();
    // If the outer routine were still waiting, the last step would be the inner routine's "begin",
    // since the inner one is stopped before its "end".
    EXPECT_EQ(steps.back(), "released");
}
