/*
 * Runs the splash screen frame by frame and checks that its end step happens exactly once, whether
 * the timer, a deactivation, a destruction or the end of the scene brings it about. Tests count
 * ends through listeners on DeactivateAction. The timer starts with the splash's first frame and
 * follows real time, so a paused game does not hold it up. Instance and Active are static, which
 * is why a second splash has to give way to the first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "framework/ui/LogoScreen.h"
#include "platform/core/Time.h"
#include "tests/common/CaseName.h"
#include "tests/framework/ui/StandardUiFixture.h"

using namespace Engine;
using Quorvel::Standard::LogoScreen;

namespace {

class LogoSplash : public Testing::StandardUiFixture {
protected:
    /// A splash on a fresh object under `parent`, its showTime left at its default unless given.
    LogoScreen& MakeSplash(const std::string& name = "Logo", Transform* parent = nullptr, float showTime = -1.0f) {
        auto* splash = scene.CreateObject(name, parent).AddComponent<LogoScreen>();
        // Setting this after the component was added is early enough, because the timer starts
        // only with the first frame. Zero counts as a real show time; only a negative value keeps
        // the default.
        if (showTime >= 0.0f) splash->showTime = showTime;
        return *splash;
    }

    /// Adds a listener that counts into a counter of its own (it outlives the
    /// test body: the splash may still end when the scene goes).
    std::shared_ptr<int> CountEnds(LogoScreen& splash) {
        auto ends = std::make_shared<int>(0);
        splash.DeactivateAction().Add([ends] { ++*ends; }, nullptr);
        return ends;
    }

    /// Frames of 1/60 s covering `seconds` of real time, from the first frame on.
    static int FramesFor(float seconds) { return static_cast<int>(seconds * 60.0f); }
};

struct TimingCase {
    const char* name;
    float showTime;  // negative: the default
    float expectedSeconds;
};
class LogoSplashTiming : public LogoSplash, public ::testing::WithParamInterface<TimingCase> {};

// The splash's end forced before its time, and whether that ends it at once.
struct EarlyEndCase {
    const char* name;
    // With 0 the act comes before the timer has even started. The other cases use 30, half a
    // second into the default two.
    int framesBefore;
    std::function<void(Scene&, LogoScreen&, SceneObject& holder)> act;
    bool endsAtOnce;
};
class LogoSplashEarlyEnd : public LogoSplash, public ::testing::WithParamInterface<EarlyEndCase> {};

}  // namespace

TEST_P(LogoSplashTiming, HidesAfterItsShowTimeOfRealTimeEvenWhileTheGameIsPaused) {
    const TimingCase& c = GetParam();
    // Stops scaled game time, so only a timer on real time can still run out.
    Time::SetTimeScale(0.0f);
    LogoScreen& splash = MakeSplash("Logo", nullptr, c.showTime);
    const std::shared_ptr<int> ends = CountEnds(splash);

    Frame();  // the first frame starts the timer
    // For two seconds this makes 1 + 118 = 119 frames, with 118/60 s, about 1.97 s, since the
    // timer started. The three frames below bring it to 121/60 s, about 2.02 s, just past the end.
    Frames(FramesFor(c.expectedSeconds) - 2);
    EXPECT_TRUE(LogoScreen::Active()) << "still up a frame before its time";
    EXPECT_EQ(*ends, 0);

    Frames(3);
    EXPECT_FALSE(LogoScreen::Active());
    EXPECT_FALSE(splash.Object().ActiveSelf());
    EXPECT_EQ(*ends, 1);
    EXPECT_TRUE(splash.Ended());
}

INSTANTIATE_TEST_SUITE_P(LogoScreen, LogoSplashTiming,
                         ::testing::Values(TimingCase{"DefaultTwoSeconds", -1.0f, 2.0f},
                                           TimingCase{"ShowTimeFromContent", 0.75f, 0.75f}),
                         Testing::CaseName());

TEST_P(LogoSplashEarlyEnd, RunsTheEndStepExactlyOnce) {
    const EarlyEndCase& c = GetParam();
    // The splash gets a parent so that a case can switch it off through the hierarchy without
    // touching the splash object itself.
    SceneObject& holder = scene.CreateObject("Overlay");
    LogoScreen& splash = MakeSplash("Logo", &holder.GetTransform());
    const std::shared_ptr<int> ends = CountEnds(splash);
    Frames(c.framesBefore);

    c.act(scene, splash, holder);
    // Gives an object or component handed to Destroy a frame in which to go, before the ends are
    // counted.
    Frame();
    EXPECT_EQ(*ends, c.endsAtOnce ? 1 : 0);
    EXPECT_EQ(LogoScreen::Active(), !c.endsAtOnce);

    // Three seconds is longer than the default show time. A timer still running after an early end
    // would fire a second time here, and the case that only disables the component gets its one
    // end.
    Frames(FramesFor(3.0f));
    EXPECT_EQ(*ends, 1) << "ends once in all, the timer's run included";
    EXPECT_FALSE(LogoScreen::Active());
}

INSTANTIATE_TEST_SUITE_P(
    LogoScreen, LogoSplashEarlyEnd,
    ::testing::Values(
        EarlyEndCase{"DeactivatedBeforeItsFirstFrame", 0,
                     [](Scene&, LogoScreen& s, SceneObject&) { s.Object().SetActive(false); }, true},
        EarlyEndCase{"Deactivated", 30, [](Scene&, LogoScreen& s, SceneObject&) { s.Object().SetActive(false); }, true},
        EarlyEndCase{"ParentDeactivatedThenReactivated", 30,
                     [](Scene&, LogoScreen&, SceneObject& holder) {
                         // Coming back at once must neither undo the end nor start the splash
                         // afresh.
                         holder.SetActive(false);
                         holder.SetActive(true);
                     },
                     true},
        EarlyEndCase{"Destroyed", 30, [](Scene& scene, LogoScreen& s, SceneObject&) { scene.Destroy(s.Object()); }, true},
        EarlyEndCase{"ComponentDestroyed", 30, [](Scene& scene, LogoScreen& s, SceneObject&) { scene.Destroy(s); }, true},
        EarlyEndCase{"DeactivatedAfterTheComponentWasDisabled", 30,
                     [](Scene&, LogoScreen& s, SceneObject&) {
                         // The component is already disabled when its object goes inactive, and
                         // the end step must still run.
                         s.SetEnabled(false);
                         s.Object().SetActive(false);
                     },
                     true},
        EarlyEndCase{"OnlyTheComponentDisabledKeepsTheTimer", 30,
                     [](Scene&, LogoScreen& s, SceneObject&) { s.SetEnabled(false); }, false}),
    Testing::CaseName());

TEST_F(LogoSplash, EndsWithItsSceneWhenThatGoesFirst) {
    auto ends = std::make_shared<int>(0);
    {
        // A context and scene of their own, destroyed at the closing brace in reverse order of
        // declaration, so the scene goes before the context it uses. No frame runs, so the timer
        // cannot be what ends the splash.
        EngineContext other;
        Scene otherScene(other);
        ActiveContext activeOther(other);
        auto* splash = otherScene.CreateObject("Logo").AddComponent<LogoScreen>();
        splash->DeactivateAction().Add([ends] { ++*ends; }, nullptr);
    }
    EXPECT_EQ(*ends, 1);
}

TEST_F(LogoSplash, AnActionAddedAfterTheEndNeverRuns) {
    LogoScreen& splash = MakeSplash();
    // Half a second past the default two, so the timer has ended the splash.
    Frames(FramesFor(2.5f));
    ASSERT_TRUE(splash.Ended());

    const std::shared_ptr<int> late = CountEnds(splash);
    Frames(FramesFor(3.0f));
    // Reactivating, deactivating and destroying are the ways an end could be triggered again; a
    // splash that has ended must ignore them all.
    splash.Object().SetActive(true);
    splash.Object().SetActive(false);
    scene.Destroy(splash.Object());
    Frame();
    EXPECT_EQ(*late, 0);
}

TEST_F(LogoSplash, ASecondSplashDeactivatesItselfAndNeverRunsItsEndStep) {
    LogoScreen& first = MakeSplash("First");
    LogoScreen& second = MakeSplash("Second");
    const std::shared_ptr<int> firstEnds = CountEnds(first);
    const std::shared_ptr<int> secondEnds = CountEnds(second);

    EXPECT_EQ(LogoScreen::Instance(), &first);
    EXPECT_FALSE(second.Object().ActiveSelf());
    EXPECT_EQ(log.Count(LogLevel::Warning, "already the instance"), 1);

    // Destroying the rejected splash must not disturb the first one, which still runs to its own
    // end within the 2.5 seconds that follow.
    scene.Destroy(second.Object());
    Frames(FramesFor(2.5f));
    EXPECT_EQ(*firstEnds, 1);
    EXPECT_EQ(*secondEnds, 0);
}

TEST_F(LogoSplash, TheInstanceIsClearedWhenItsSplashIsDestroyed) {
    LogoScreen& first = MakeSplash("First");
    Frame();
    scene.Destroy(first.Object());
    // The destruction needs this frame to take effect before the instance is checked.
    Frame();
    EXPECT_EQ(LogoScreen::Instance(), nullptr);
    EXPECT_FALSE(LogoScreen::Active());

    // Had the old instance not been cleared, this splash would be turned away as a second one and
    // deactivate itself.
    LogoScreen& next = MakeSplash("Next");
    EXPECT_EQ(LogoScreen::Instance(), &next);
    EXPECT_TRUE(LogoScreen::Active());
}
