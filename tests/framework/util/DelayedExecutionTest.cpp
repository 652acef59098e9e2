/*
 * Tests calls that run after a delay, the restarting and stopping of a routine through a handle
 * variable, and a cache of wait objects keyed by seconds. The delays run as routines on a host
 * component, so they advance when the fixture runs frames and end with the host's routines. Most
 * tests hand over the shared count function and compare calls before and after a number of frames.
 */
#include <gtest/gtest.h>

#include "framework/util/BehaviourExtensions.h"
#include "framework/util/TimeExtensions.h"
#include "platform/core/Time.h"
#include "tests/common/SceneFixture.h"

using namespace Engine;
using Quorvel::Standard::BehaviourExtensions;
using Quorvel::Standard::TimeExtensions;

namespace {

// Runs the routines and serves as the target of bound callbacks; counted shows whether a call
// bound to this particular instance arrived.
class Host : public Component {
public:
    static constexpr std::string_view TypeName = "DelayHost";
    void Count() { ++counted; }
    int counted = 0;
};

class DelayedExecution : public Testing::SceneFixture {
protected:
    SceneObject& object = scene.CreateObject("host");
    Host& host = *object.AddComponent<Host>();
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };

    // Holds the counter by reference, so the variable must outlive the frames that resume the
    // routine. The count goes up before the wait, so a started routine has counted once before any
    // frame runs.
    Routine Forever(int& passes) {
        while (true) {
            ++passes;
            co_await NextFrame{};
        }
    }
};

}  // namespace

TEST_F(DelayedExecution, ZeroDelayRunsOnALaterFrameNotInsideTheCall) {
    BehaviourExtensions::DelayExecute(host, 0.0f, count);
    EXPECT_EQ(calls, 0);
    Frame();
    EXPECT_EQ(calls, 1);
    Frames(5);
    EXPECT_EQ(calls, 1) << "runs exactly once";
}

TEST_F(DelayedExecution, ScaledDelayHoldsAtTimeScaleZeroButRealTimeDoesNot) {
    Time::SetTimeScale(0.0f);
    int real = 0;
    BehaviourExtensions::DelayExecute(host, 0.5f, count, false);
    BehaviourExtensions::DelayExecute(host, 0.5f, [&] { ++real; }, true);
    // Sixty frames of 0.1 make 6 real seconds, far past the delay of 0.5, while scaled time stands
    // still.
    Frames(60, 0.1f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(real, 1);
    Time::SetTimeScale(1.0f);
    // The held delay starts to advance now: 6 * 0.1 is 0.6, one frame more than 0.5 needs.
    Frames(6, 0.1f);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayedExecution, TwoEqualCallsRunTwice) {
    BehaviourExtensions::DelayExecute(host, 0.2f, count);
    // Same host, delay and function: a second request must not replace or merge with the first.
    BehaviourExtensions::DelayExecute(host, 0.2f, count);
    Frames(30);
    EXPECT_EQ(calls, 2);
}

// Tries three ways to lose a pending call in turn. The count is checked once at the end, so a call
// that survived any of them would show.
TEST_F(DelayedExecution, PendingCallIsDroppedWhenRoutinesStopOrTheObjectGoes) {
    BehaviourExtensions::DelayExecute(host, 0.1f, count);
    host.StopAllRoutines();
    Frames(30);
    BehaviourExtensions::DelayExecute(host, 0.1f, count);
    object.SetActive(false);
    Frames(30);
    // Activating the object again must not revive the call: deactivation drops the routine and
    // doesn't pause it.
    object.SetActive(true);
    Frames(30);
    BehaviourExtensions::DelayExecute(host, 0.1f, count);
    scene.Destroy(object);
    Frames(30);
    EXPECT_EQ(calls, 0);
}

TEST_F(DelayedExecution, CallBoundToAnotherObjectIsSkippedSilentlyOnceItIsGone) {
    // The delay runs on `host`, which stays alive; only the bound target goes.
    SceneObject& other = scene.CreateObject("target");
    Host& target = *other.AddComponent<Host>();
    int targetCalls = 0;
    // The token ties the call to the target's lifetime, although the lambda itself doesn't touch
    // the target.
    BehaviourExtensions::DelayExecute(host, 0.2f, Callback<>([&] { ++targetCalls; }, target.Token()));
    BehaviourExtensions::DelayExecute(host, 0.2f, Callback<>::Bind(host, &Host::Count));
    // Destroyed at once, before the delay can end. The references other and target must not be
    // used after this line.
    scene.DestroyImmediate(other);
    Frames(30);
    EXPECT_EQ(targetCalls, 0);
    EXPECT_EQ(host.counted, 1) << "the call bound to the living host still runs";
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    BehaviourExtensions::DelayExecute(host, 0.2f, nullptr);
    Frames(30);
    EXPECT_EQ(log.Count(LogLevel::Error, "no function to execute"), 1) << "no function at all is a mistake";
}

TEST_F(DelayedExecution, DelayExecuteRoutineIsNotStartedUntilAsked) {
    Routine routine = BehaviourExtensions::DelayExecuteRoutine(0.0f, count);
    Frames(3);
    EXPECT_EQ(calls, 0);
    // The routine is moved into the host. Its delay counts from here, so the three frames above
    // have not used any of it up.
    host.StartRoutine(std::move(routine));
    Frame();
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayedExecution, RestartRoutineKeepsOneRoutinePerVariable) {
    RoutineHandle variable;
    int first = 0, second = 0;
    BehaviourExtensions::RestartRoutine(host, variable, Forever(first));  // empty variable: just starts
    EXPECT_TRUE(variable.IsRunning());
    // A second handle to the same routine, kept because the restart overwrites variable and the
    // old routine could no longer be asked whether it runs.
    RoutineHandle firstHandle = variable;
    Frames(2);
    BehaviourExtensions::RestartRoutine(host, variable, Forever(second));
    EXPECT_FALSE(firstHandle.IsRunning());
    EXPECT_TRUE(variable.IsRunning());
    const int firstPasses = first;
    Frames(3);
    EXPECT_EQ(first, firstPasses);
    // One pass when the routine is started and one for each of the three frames.
    EXPECT_EQ(second, 4);
    EXPECT_EQ(host.RoutineCount(), 1u);
}

TEST_F(DelayedExecution, RestartAfterTheOldRoutineEndedOnItsOwn) {
    RoutineHandle variable;
    BehaviourExtensions::RestartRoutine(host, variable, BehaviourExtensions::DelayExecuteRoutine(0.0f, count));
    Frame();
    EXPECT_FALSE(variable.IsRunning());
    // A restart therefore meets a handle whose routine has already ended, and stopping that must
    // do no harm.
    EXPECT_FALSE(variable.Empty()) << "a finished routine is not cleared from its variable";
    BehaviourExtensions::RestartRoutine(host, variable, BehaviourExtensions::DelayExecuteRoutine(0.0f, count));
    Frame();
    EXPECT_EQ(calls, 2);
}

TEST_F(DelayedExecution, SafeStopRoutineStopsAndEmpties) {
    RoutineHandle variable;
    // Stopping through an empty handle is allowed and leaves it empty.
    BehaviourExtensions::SafeStopRoutine(host, variable);
    EXPECT_TRUE(variable.Empty());
    BehaviourExtensions::RestartRoutine(host, variable, BehaviourExtensions::DelayExecuteRoutine(0.1f, count));
    // This copy shows that the routine itself was stopped, not merely that the variable was
    // emptied.
    RoutineHandle kept = variable;
    BehaviourExtensions::SafeStopRoutine(host, variable);
    EXPECT_TRUE(variable.Empty());
    EXPECT_FALSE(kept.IsRunning());
    Frames(30);
    EXPECT_EQ(calls, 0);
}

TEST(TimeExtensions, EqualSecondsShareOneWaitObject) {
    const WaitForSeconds& one = TimeExtensions::WaitSeconds(1.0f);
    EXPECT_EQ(&one, &TimeExtensions::WaitSeconds(1.0f));
    // 1.0000001f rounds to the next float above 1, so the lookup compares exact values and not
    // nearly equal ones.
    EXPECT_NE(&one, &TimeExtensions::WaitSeconds(1.0000001f));
    EXPECT_FLOAT_EQ(one.Seconds(), 1.0f);
    const std::size_t before = TimeExtensions::CachedCount();
    for (int pass = 0; pass < 100; ++pass) (void)TimeExtensions::WaitSeconds(0.25f);
    // At most one more, because another test in the same process may already have asked for 0.25.
    EXPECT_LE(TimeExtensions::CachedCount(), before + 1);
}

TEST_F(DelayedExecution, SharedWaitServesRoutinesThatWaitEveryPass) {
    int passes = 0;
    // The lambda needs a name that stays in scope: its captures live in the lambda object, not in
    // the suspended coroutine, and a temporary would be gone at the first resume.
    auto poll = [&]() -> Routine {
        while (true) {
            co_await TimeExtensions::WaitSeconds(0.1f);
            ++passes;
        }
    };
    host.StartRoutine(poll());
    Frames(10, 0.05f);
    // Ten frames of 0.05 make 0.5 seconds, five waits of 0.1. The shared object can't hold elapsed
    // time, or later passes would not wait in full.
    EXPECT_EQ(passes, 5);
}
