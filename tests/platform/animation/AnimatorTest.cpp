// The animation controller: named triggers enter states, and the renderer
// reads the current state and the scaled time spent in it.

#include <gtest/gtest.h>

#include <string>

#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "tests/common/SceneFixture.h"

using namespace Engine;

namespace {

// Checks how the animator changes between named states and keeps time in them. A trigger found in
// the states list switches the state at once, restarts its time and raises the trigger count;
// another name is logged as a warning and leaves all three alone. State time grows as the scene is
// stepped, by 1/60 s a frame multiplied by the time scale.
class AnimatorTest : public Testing::SceneFixture {
protected:
    // The parent object gives the runner the path 'Stage/Runner', which the warning test expects
    // in the log.
    AnimatorTest() {
        SceneObject& stage = scene.CreateObject("Stage");
        animator = scene.CreateObject("Runner", &stage.GetTransform()).AddComponent<Animator>();
    }

    Animator* animator = nullptr;
};

// Adds a string parameter, the trigger's name, to the same fixture so that TEST_P can use it.
class AnimatorDefaultState : public AnimatorTest, public ::testing::WithParamInterface<std::string> {};

}  // namespace

TEST_F(AnimatorTest, EntersTheStateOfAKnownTriggerAndCountsItsTimeFromThere) {
    EXPECT_EQ(animator->CurrentState(), "Idle");
    // Time spent in Idle first: if the trigger did not reset it, the state time would read 3/60
    // and not 0.
    Frames(3);
    animator->SetTrigger("Run");
    EXPECT_EQ(animator->CurrentState(), "Run");
    EXPECT_FLOAT_EQ(animator->StateTime(), 0.0f);
    EXPECT_EQ(animator->TriggerCount(), 1);
    Frames(6);
    EXPECT_NEAR(animator->StateTime(), 6.0f / 60.0f, 1e-5f);
    animator->SetTrigger("Falling");
    EXPECT_FLOAT_EQ(animator->StateTime(), 0.0f) << "a new state starts its own time";
    EXPECT_EQ(animator->TriggerCount(), 2);
}

TEST_F(AnimatorTest, StateTimeIsScaledTime) {
    animator->SetTrigger("Dance");
    Time::SetTimeScale(0.25f);
    Frames(8);
    // Eight frames at a quarter speed make 8 * 0.25 / 60, about 0.033 s; unscaled they would make
    // 0.133 s.
    EXPECT_NEAR(animator->StateTime(), 8.0f * 0.25f / 60.0f, 1e-5f);
    Time::SetTimeScale(0.0f);
    Frames(5);
    EXPECT_NEAR(animator->StateTime(), 8.0f * 0.25f / 60.0f, 1e-5f) << "paused time poses nothing further";
}

TEST_F(AnimatorTest, AnUnknownTriggerIsLoggedWithItsObjectAndChangesNothing) {
    animator->SetTrigger("Shot");
    Frames(4);
    animator->SetTrigger("Fly");
    EXPECT_EQ(animator->CurrentState(), "Shot");
    // The four frames since Shot still count, so the refused trigger did not restart the state's
    // time.
    EXPECT_NEAR(animator->StateTime(), 4.0f / 60.0f, 1e-5f);
    EXPECT_EQ(animator->TriggerCount(), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Animator on 'Stage/Runner' has no state for the trigger 'Fly'"), 1);
}

TEST_F(AnimatorTest, TheStatesListDecidesWhichTriggersAreKnown) {
    // Replaced after the animator was created, so the test relies on the list being read when a
    // trigger is set.
    animator->states = {"Run", "Jump"};
    animator->SetTrigger("Jump");
    EXPECT_EQ(animator->CurrentState(), "Jump");
    animator->SetTrigger("Dance");  // one of the usual states, but not this model's
    EXPECT_EQ(animator->CurrentState(), "Jump");
    EXPECT_EQ(log.Count(LogLevel::Warning, "no state for the trigger 'Dance'"), 1);
}

TEST_F(AnimatorTest, TheInitialStateIsEnteredAtCreation) {
    SceneObject& object = scene.CreateObject("Waiting");
    // Inactive while the component is added, so initialState can still be changed before the
    // object wakes and enters it.
    object.SetActive(false);
    Animator* waiting = object.AddComponent<Animator>();
    waiting->initialState = "Run";  // as content sets it before the object wakes
    object.SetActive(true);
    EXPECT_EQ(waiting->CurrentState(), "Run");
    // Entering the initial state is not a trigger, so the count starts at 0.
    EXPECT_EQ(waiting->TriggerCount(), 0);
}

TEST_F(AnimatorTest, EveryTriggerIsCountedSoTheRendererSeesRepeats) {
    animator->SetTrigger("Shot");
    // The state's name stays the same on a repeat; only the count tells the second Shot from the
    // first.
    animator->SetTrigger("Shot");
    Frames(2);
    animator->SetTrigger("Shot");
    EXPECT_EQ(animator->CurrentState(), "Shot");
    EXPECT_EQ(animator->TriggerCount(), 3);
}

TEST_P(AnimatorDefaultState, EachOfTheUsualTriggersIsKnownWithoutContent) {
    // Leaves the tested state first, so a trigger that did nothing would be noticed: Idle, the
    // starting state, is reached by way of Run, the others by way of Idle.
    animator->SetTrigger(GetParam() == "Idle" ? "Run" : "Idle");
    animator->SetTrigger(GetParam());
    EXPECT_EQ(animator->CurrentState(), GetParam());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

// The last argument names each case after its trigger; GoogleTest needs these names to be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(States, AnimatorDefaultState,
                         ::testing::Values("Idle", "Run", "Falling", "Dance", "Shot", "Death"),
                         [](const auto& info) { return info.param; });
