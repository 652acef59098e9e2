/*
 * Tests the blink, fade, move and rotate animations for UI elements, and the component that plays
 * a list of them backwards, frame by frame at 1/64 s. The start call takes a reverse flag, a flag
 * to begin from the current state, and an end callback, and it writes the first value itself.
 * Timing differs by kind: a fade pass is over only once more than its time has passed, while a
 * finite rotation ends on the frame that reaches it. Delay, progress and turning can also follow
 * different clocks, which the tests with a time scale of 0 tell apart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/animation/UIAnimationReverser.h"
#include "framework/animation/UIBlinkAnimation.h"
#include "framework/animation/UIFadeAnimation.h"
#include "framework/animation/UIMoveAnimation.h"
#include "framework/animation/UIRotateAnimation.h"
#include "tests/framework/animation/AnimationFixture.h"

using namespace Engine;
using Quorvel::Standard::UIAnimationReverser;
using Quorvel::Standard::UIBlinkAnimation;
using Quorvel::Standard::UIFadeAnimation;
using Quorvel::Standard::UIMoveAnimation;
using Quorvel::Standard::UIRotateAnimation;

namespace {

class UIAnimations : public Testing::AnimationFixture {
protected:
    /// A fade of 8 frames a pass from fadeOutValue 0.75, ending after `repeats` passes.
    UIFadeAnimation& Fade(int repeats) {
        // The fade needs the CanvasGroup when it is added, so the element is built with one first.
        // A forward pass goes from 0.75 to 0, in steps of 0.75 / 8 = 0.09375.
        auto& fade = *FadingElement("Faded").AddComponent<UIFadeAnimation>();
        fade.animTime = 0.125f;
        fade.fadeOutValue = 0.75f;
        fade.repeatNum = repeats;
        return fade;
    }
    /// The opacity of `fade`'s element on each of `count` frames, from the start call on.
    std::vector<float> Watch(UIFadeAnimation& fade, int count) {
        std::vector<float> seen;
        for (int i = 0; i < count; ++i) {
            // The opacity is read before the tick: seen[0] is what the start call wrote and
            // seen[n] is the value after n ticks. The value after the last tick is not in the list
            // and has to be read separately.
            seen.push_back(Opacity(fade.Object()));
            Ticks();
        }
        return seen;
    }

    int ends = 0;
    Callback<> countEnd = [this] { ++ends; };
};

}  // namespace

TEST_F(UIAnimations, StartOnAnInactiveElementDoesNothing) {
    UIFadeAnimation& fade = Fade(1);
    fade.Object().SetActive(false);
    fade.StartAnimation(false, false, countEnd);
    fade.Object().SetActive(true);
    Ticks(20);
    EXPECT_FALSE(fade.animating);
    // Still 1, so the refused start did not even write the fade's first value of 0.75.
    EXPECT_EQ(Opacity(fade.Object()), 1.0f);
    EXPECT_EQ(ends, 0);
}

TEST_F(UIAnimations, BlinkFromTransparentShowsAndHidesEachInterval) {
    auto& blink = *FadingElement("Blinking").AddComponent<UIBlinkAnimation>();
    EXPECT_EQ(Opacity(blink.Object()), 1.0f);
    blink.intervalTime = 0.0625f;  // four frames
    blink.StartAnimation(false, false, countEnd);
    // 12 samples span three intervals of four frames. The start call writes 0 at once, and the
    // opacity flips on ticks 4 and 8.
    std::vector<float> seen;
    for (int i = 0; i < 12; ++i) {
        seen.push_back(Opacity(blink.Object()));
        Ticks();
    }
    EXPECT_EQ(seen, (std::vector<float>{0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0}));
    EXPECT_FALSE(blink.CheckInitState());
    // A blink has no last interval here: it is still running after three and has not called back.
    EXPECT_TRUE(blink.animating);
    EXPECT_EQ(ends, 0);
}

TEST_F(UIAnimations, FadeOfOnePassGoesFromItsStartToItsEndThenCallsBack) {
    struct Case {
        const char* name;
        bool reverse;
        float from;
        float to;
    };
    for (const Case& c : {Case{"fade out", false, 0.75f, 0.0f}, Case{"reversed", true, 0.0f, 0.75f}}) {
        SCOPED_TRACE(c.name);
        UIFadeAnimation& fade = Fade(1);
        fade.StartAnimation(c.reverse, false, countEnd);
        const std::vector<float> seen = Watch(fade, 8);
        EXPECT_EQ(seen.front(), c.from);
        // Sample 4 is half of the 8 frames, 0.375 in both directions.
        EXPECT_EQ(seen[4], c.from + (c.to - c.from) * 0.5f);
        EXPECT_EQ(Opacity(fade.Object()), c.to);
        // The pass is over once more than animTime has passed: on the 9th frame.
        EXPECT_EQ(ends, 0);
        Ticks();
        EXPECT_EQ(Opacity(fade.Object()), c.to);
        EXPECT_EQ(ends, 1);
        ends = 0;
        scene.DestroyImmediate(fade.Object());
    }
}

TEST_F(UIAnimations, FadeOfTwoPassesSwingsBackInBetween) {
    UIFadeAnimation& fade = Fade(2);
    fade.StartAnimation(false, false, countEnd);
    // Two passes outwards have a way back between them that is not counted: frames 0 to 8 fade to
    // 0, 8 to 16 return to 0.75, and 16 to 24 fade to 0 again. The sample at frame 10 is 2 frames
    // into the way back, 0.75 * 2 / 8 = 0.1875, so no frame is lost at the turn.
    const std::vector<float> seen = Watch(fade, 24);
    EXPECT_EQ(seen[0], 0.75f);
    EXPECT_EQ(seen[8], 0.0f);
    // The frame on which a pass overruns carries the excess into the pass back.
    EXPECT_EQ(seen[10], 0.1875f);
    EXPECT_EQ(seen[16], 0.75f);
    EXPECT_EQ(Opacity(fade.Object()), 0.0f);
    EXPECT_EQ(ends, 0);
    // The last pass also has to be overrun before it counts as over, so the callback comes after
    // frame 24.
    Ticks(5);
    EXPECT_EQ(Opacity(fade.Object()), 0.0f);
    EXPECT_EQ(ends, 1);
}

TEST_F(UIAnimations, FadeFromTheCurrentStateHoldsItThroughTheDelayOnly) {
    UIFadeAnimation& fade = Fade(1);
    fade.Object().GetComponent<CanvasGroup>()->SetAlpha(0.3f);
    fade.StartAnimation(false, true);
    EXPECT_EQ(Opacity(fade.Object()), 0.75f) << "without a delay the fade begins at its start";

    // The first fade is still running at this point. The second start has to replace it, or it
    // would overwrite the 0.3 during the delay.
    fade.Object().GetComponent<CanvasGroup>()->SetAlpha(0.3f);
    fade.delayTime = 0.0625f;
    fade.StartAnimation(false, true);
    Ticks(3);
    EXPECT_EQ(Opacity(fade.Object()), 0.3f);
    Ticks();
    EXPECT_EQ(Opacity(fade.Object()), 0.75f);
}

TEST_F(UIAnimations, FadeWithAnimTimeZeroIsInstant) {
    UIFadeAnimation& fade = Fade(2);
    fade.animTime = 0.0f;
    fade.StartAnimation(false, false, countEnd);
    // With no time to pass, each write is the end of a leg: 0 from the start call, 0.75 for the
    // way back on the first tick, and 0 with the callback on the second.
    EXPECT_EQ(Opacity(fade.Object()), 0.0f);
    EXPECT_EQ(ends, 0);
    Ticks();
    EXPECT_EQ(Opacity(fade.Object()), 0.75f);
    Ticks();
    EXPECT_EQ(Opacity(fade.Object()), 0.0f);
    EXPECT_EQ(ends, 1);
    // Elapsed time divided by an animTime of 0 would be NaN for 0 / 0, so the opacity is watched a
    // little longer.
    for (const float seen : Watch(fade, 5)) EXPECT_FALSE(std::isnan(seen));
}

TEST_F(UIAnimations, FadeAdvancesInGameTimeEvenWithRealTimeSet) {
    UIFadeAnimation& fade = Fade(1);
    ASSERT_TRUE(fade.useRealTime);
    fade.delayTime = 0.0625f;
    SetTimeScale(0.0f);
    fade.StartAnimation(false, false, countEnd);
    Ticks(30);
    EXPECT_EQ(Opacity(fade.Object()), 0.75f) << "the delay is over in real time, the fade holds";
    SetTimeScale(1.0f);
    // Ten running frames are enough for the 8 of the fade and the one that ends it, but not for a
    // 4-frame delay as well. The delay must therefore have run out during the pause.
    Ticks(10);
    EXPECT_EQ(Opacity(fade.Object()), 0.0f);
    EXPECT_EQ(ends, 1);
}

TEST_F(UIAnimations, BlinkAndFadeWithoutGroupOpacityLogAndDoNothing) {
    auto& fade = *Element("NoGroup").AddComponent<UIFadeAnimation>();
    auto& blink = *Element("NoGroupEither").AddComponent<UIBlinkAnimation>();
    // Both errors are logged when the components are added, before any start. Each start then logs
    // its own error, and the fade never calls back.
    EXPECT_EQ(log.Count(LogLevel::Error, "no CanvasGroup"), 2);
    fade.animTime = 0.125f;
    fade.repeatNum = 1;
    fade.StartAnimation(false, false, countEnd);
    blink.StartAnimation();
    Ticks(10);
    EXPECT_EQ(log.Count(LogLevel::Error, "UIFadeAnimation on 'Canvas/NoGroup' does not fade"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "UIBlinkAnimation on 'Canvas/NoGroupEither' does not blink"), 1);
    EXPECT_EQ(ends, 0);
}

TEST_F(UIAnimations, FiniteRotationEndsOnTheAbsoluteAngle) {
    SceneObject& turned = Element("Turned");
    turned.GetTransform().SetLocalEulerAngles(Vec3(0.0f, 0.0f, 30.0f));
    auto& rotate = *turned.AddComponent<UIRotateAnimation>();
    EXPECT_NEAR(rotate.initAngleZ, 30.0f, 1e-4f);
    EXPECT_TRUE(rotate.CheckInitState());
    rotate.rotateSpeed = 64.0f;
    rotate.animTime = 0.125f;
    // Gives the start call a frame time, so that its first step turns by 64 / 64 = 1 degree.
    Ticks();
    rotate.StartAnimation(false, false, countEnd);
    EXPECT_FALSE(rotate.CheckInitState()) << "the first step turns already";
    // The step of the start call and seven ticks make eight degrees on top of the initial 30.
    Ticks(7);
    EXPECT_NEAR(turned.GetTransform().LocalEulerAngles().z, 38.0f, 1e-3f);
    EXPECT_EQ(ends, 0);
    // The end writes speed * animTime as an absolute angle, so the element jumps from 38 to 8.
    // SimpleRotateAnimation, in contrast, stays where its steps brought it.
    Ticks();
    EXPECT_NEAR(turned.GetTransform().LocalEulerAngles().z, 8.0f, 1e-3f) << "64 * 0.125, not added to the start";
    EXPECT_FALSE(rotate.animating);
    EXPECT_EQ(ends, 1);
}

TEST_F(UIAnimations, RotationTurnsInRealTimeWhilePausedAndWrapsItsAngle) {
    auto& rotate = *Element("Turned").AddComponent<UIRotateAnimation>();
    rotate.rotateSpeed = -7680.0f;  // -120 degrees a frame
    rotate.useRealTime = false;     // elapsed time in game time; the turning stays in real time
    rotate.animTime = 1.0f;
    // Game time stands still, so the one second of animTime never passes, while the steps, taken
    // in real time, go on.
    SetTimeScale(0.0f);
    Ticks();
    rotate.StartAnimation();
    Ticks(10 * 60 * 64);  // ten minutes, not one second of game time
    // 38,401 steps of -120 degrees: 240 degrees.
    EXPECT_NEAR(rotate.GetTransform().LocalEulerAngles().z, 240.0f, 0.05f);
    EXPECT_TRUE(rotate.animating);
}

TEST_F(UIAnimations, RotationFromTheCurrentAngleAfterItsHiddenDelay) {
    auto& rotate = *Element("Turned").AddComponent<UIRotateAnimation>();
    rotate.rotateSpeed = 64.0f;
    rotate.delayTime = 0.0625f;
    rotate.hideUntilDelay = true;
    rotate.StartAnimation(true, true);
    EXPECT_EQ(ScaleOf(rotate.Object()), Vec3(0.0f));
    // The angle is changed during the delay to show when it is read: the first step after the
    // delay gives 200 + 1 = 201. The reverse flag passed above does not turn the direction round.
    rotate.GetTransform().SetLocalEulerAngles(Vec3(0.0f, 0.0f, 200.0f));
    Ticks(4);
    EXPECT_EQ(ScaleOf(rotate.Object()), Vec3(1.0f));
    EXPECT_NEAR(rotate.GetTransform().LocalEulerAngles().z, 201.0f, 1e-3f) << "from the angle at the delay's end, forwards";
}

TEST_F(UIAnimations, ReverserPlaysItsEntriesBackwardsAndResetsThem) {
    auto& plain = *Element("Plain", Vec2(0.0f)).AddComponent<UIMoveAnimation>();
    auto& onEnable = *Element("OnEnable", Vec2(0.0f)).AddComponent<UIMoveAnimation>();
    for (UIMoveAnimation* move : {&plain, &onEnable}) {
        move->deltaPos = Vec2(100.0f, 0.0f);
        move->animTime = 0.125f;
    }
    onEnable.animateOnEnable = true;
    auto& reverser = *scene.CreateObject("Reverser").AddComponent<UIAnimationReverser>();
    // The empty entry in the middle must be skipped without keeping the one after it from playing.
    reverser.animations = {Ref<Quorvel::Standard::UIAnimation>(&plain), nullptr, Ref<Quorvel::Standard::UIAnimation>(&onEnable)};

    reverser.StartAnimation();
    EXPECT_EQ(Anchored(plain.Object()), Vec2(100.0f, 0.0f));
    Ticks(3);
    const Vec2 reached = Anchored(plain.Object());
    // Three of eight frames back from 100: 100 - 100 * 3 / 8 = 62.5.
    EXPECT_EQ(reached, Vec2(62.5f, 0.0f));
    // Stopping leaves a plain entry where it is, but an entry with animateOnEnable starts again
    // forwards. The 10 frames below are enough for its 8.
    reverser.StopAnimation();
    Ticks(10);
    EXPECT_EQ(Anchored(plain.Object()), reached) << "stopped where it was";
    EXPECT_EQ(Anchored(onEnable.Object()), Vec2(100.0f, 0.0f)) << "a fresh forward run";
}
