/*
 * Steps UI move and scale animations frame by frame and checks the exact position or scale on
 * chosen frames. A test gets its animated component from Move() or Scale(), adjusts fields, starts
 * a run and advances time with Ticks. A frame lasts 1/64 s, so an animTime of 0.125 is 8 frames
 * and a delayTime of 0.0625 is 4. The start call itself already places the element for a run
 * without a delay, so values are read both before and after ticking. Completion is counted through
 * countEnd, which raises the fixture's ends.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/animation/UIMoveAnimation.h"
#include "framework/animation/UIScaleAnimation.h"
#include "tests/framework/animation/AnimationFixture.h"

using namespace Engine;
using Quorvel::Standard::AnimationCurve;
using Quorvel::Standard::UIMoveAnimation;
using Quorvel::Standard::UIScaleAnimation;
using Quorvel::Standard::UIScaleAnimationInfo;

namespace {

class UIMoveScale : public Testing::AnimationFixture {
protected:
    /// A move of (80, 40) in 8 frames on an element at (10, 20).
    UIMoveAnimation& Move() {
        // The element gets its position before the component is added, and that position becomes
        // the start of the move. A test that shifts the element afterwards still ends at (10, 20)
        // + (80, 40) = (90, 60).
        auto& move = *Element("Moved", Vec2(10.0f, 20.0f)).AddComponent<UIMoveAnimation>();
        move.deltaPos = Vec2(80.0f, 40.0f);
        move.animTime = 0.125f;
        return move;
    }
    // A growth of 1 on each axis, from scale 1 to scale 2, in 8 frames.
    UIScaleAnimation& Scale() {
        auto& scale = *Element("Scaled").AddComponent<UIScaleAnimation>();
        scale.deltaScale = Vec3(1.0f);
        scale.animTime = 0.125f;
        return scale;
    }

    int ends = 0;
    // Captures the fixture, so a run holding this callback must not outlive the test.
    Callback<> countEnd = [this] { ++ends; };
};

}  // namespace

TEST_F(UIMoveScale, ReversedMoveRunsFromTheFarEndBackToInitPos) {
    UIMoveAnimation& move = Move();
    EXPECT_TRUE(move.CheckInitState());
    move.StartAnimation(true, false, countEnd);
    // A reversed run starts at initPos + deltaPos = (90, 60) within the start call, before a frame
    // has passed. Four of eight frames later half the change is undone: (90 - 40, 60 - 20) = (50,
    // 40).
    EXPECT_EQ(Anchored(move.Object()), Vec2(90.0f, 60.0f));
    EXPECT_FALSE(move.CheckInitState());
    Ticks(4);
    EXPECT_EQ(Anchored(move.Object()), Vec2(50.0f, 40.0f));
    Ticks(4);
    EXPECT_EQ(Anchored(move.Object()), Vec2(10.0f, 20.0f));
    EXPECT_TRUE(move.CheckInitState());
    EXPECT_FALSE(move.animating);
    EXPECT_EQ(ends, 1);
}

TEST_F(UIMoveScale, SetMoveDirectionPointsDeltaXOnly) {
    UIMoveAnimation& move = Move();
    move.SetMoveDirection(false);
    EXPECT_EQ(move.deltaPos, Vec2(-80.0f, 40.0f));
    // Repeating the same direction must not flip the sign again: the call sets the sign of x from
    // its size, it does not negate it.
    move.SetMoveDirection(false);
    EXPECT_EQ(move.deltaPos, Vec2(-80.0f, 40.0f));
    move.SetMoveDirection(true);
    EXPECT_EQ(move.deltaPos, Vec2(80.0f, 40.0f));
}

TEST_F(UIMoveScale, MoveFromTheCurrentStateKeepsItsChangeAndEndsOnTheComputedEnd) {
    UIMoveAnimation& move = Move();
    move.Object().GetComponent<RectTransform>()->SetAnchoredPosition(Vec2(-30.0f, 0.0f));
    move.StartAnimation(false, true);
    EXPECT_EQ(Anchored(move.Object()), Vec2(-30.0f, 0.0f));
    // The run adds deltaPos to the current position and does not stretch to reach the far end.
    // Halfway that is (-30 + 40, 0 + 20) = (10, 20), where a stretched path would be at (30, 30).
    // The last frame then sets (90, 60), although the change alone would lead to (50, 40).
    Ticks(4);
    EXPECT_EQ(Anchored(move.Object()), Vec2(10.0f, 20.0f)) << "halfway along the change from where it was";
    Ticks(4);
    EXPECT_EQ(Anchored(move.Object()), Vec2(90.0f, 60.0f));
}

TEST_F(UIMoveScale, HiddenDuringTheDelayTheMoveShowsTheElementAgain) {
    UIMoveAnimation& move = Move();
    move.GetTransform().SetLocalScale(Vec3(1.5f));
    move.SetInitScale(Vec3(1.5f));
    move.delayTime = 0.0625f;
    move.hideUntilDelay = true;
    move.StartAnimation();
    EXPECT_EQ(ScaleOf(move.Object()), Vec3(0.0f));
    // The four frames of delay bring back the scale given to SetInitScale, not a plain 1.
    Ticks(4);
    EXPECT_EQ(ScaleOf(move.Object()), Vec3(1.5f));
    move.StartAnimation(true);
    EXPECT_EQ(ScaleOf(move.Object()), Vec3(1.5f)) << "a reversed run is not hidden";
    // Twenty frames outlast the 4 of delay and the 8 of the run, so the element is back at its
    // start before Init.
    Ticks(20);
    move.Init();
    EXPECT_TRUE(move.CheckInitState());
}

TEST_F(UIMoveScale, AnAdditionalCurveBendsThePathAndBothAxesEndTogether) {
    UIMoveAnimation& move = Move();
    // Keys are time, value, incoming and outgoing tangent. The curve reaches 1 at half the time
    // and stays there, so the axis using it arrives early while the run goes on for the other
    // axis.
    const AnimationCurve quick{{0.0f, 0.0f, 0.0f, 4.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    move.delayTime = 0.0625f;
    move.GetTransform().SetLocalScale(Vec3(0.0f));
    move.StartAnimationWithAdditionalCurve(true, quick, countEnd);
    EXPECT_EQ(Anchored(move.Object()), Vec2(10.0f, 20.0f)) << "not placed at the start first";
    Ticks(4);
    EXPECT_EQ(ScaleOf(move.Object()), Vec3(1.0f)) << "InitScale after the delay";
    Ticks(4);
    // Halfway in time: x (on the quick curve) is all the way, y (linear) half.
    EXPECT_NEAR(Anchored(move.Object()).x, 90.0f, 1e-3f);
    EXPECT_NEAR(Anchored(move.Object()).y, 40.0f, 1e-3f);
    // At 7 of 8 frames y is 20 + 40 * 7 / 8 = 55. The callback must wait for the slower axis, even
    // though x has been in place since halfway.
    Ticks(3);
    EXPECT_NEAR(Anchored(move.Object()).x, 90.0f, 1e-3f);
    EXPECT_LT(Anchored(move.Object()).y, 60.0f);
    EXPECT_EQ(ends, 0);
    Ticks();
    EXPECT_EQ(Anchored(move.Object()), Vec2(90.0f, 60.0f));
    EXPECT_EQ(ends, 1);
}

TEST_F(UIMoveScale, ReversedScaleWithAnEaseInShowsTheForwardFramesInReverse) {
    UIScaleAnimation& scale = Scale();
    // With end tangents 0 and 2 this curve is t * t, so forward frame i shows 1 + (i / 8)^2.
    scale.animCurve = AnimationCurve{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 2.0f, 2.0f}};
    // Records nine scales, the one set by the start call and one after each of the eight frames.
    // The tick after the last sample lies beyond the end of the run.
    const auto watch = [&](bool reverse) {
        std::vector<float> seen;
        scale.StartAnimation(reverse);
        for (int i = 0; i <= 8; ++i) {
            seen.push_back(ScaleOf(scale.Object()).x);
            Ticks();
        }
        return seen;
    };
    const std::vector<float> forward = watch(false);
    EXPECT_TRUE(scale.CheckInitState() == false);
    const std::vector<float> backward = watch(true);
    // A reversed run must read the curve backwards. One that eased in from the far end would show
    // 2 - 0.25 = 1.75 on frame 4, where the forward run shows 1.25.
    for (std::size_t i = 0; i <= 8; ++i) EXPECT_NEAR(backward[i], forward[8 - i], 1e-5f) << i;
    EXPECT_TRUE(scale.CheckInitState());
}

TEST_F(UIMoveScale, ScaleWorksOutItsRunAfterTheDelay) {
    UIScaleAnimation& scale = Scale();
    scale.delayTime = 0.0625f;
    scale.hideUntilDelay = true;
    scale.StartAnimation(false, true, countEnd);
    EXPECT_EQ(ScaleOf(scale.Object()), Vec3(0.0f));
    scale.deltaScale = Vec3(2.0f);  // changed during the delay: the run takes it
    Ticks(4);
    EXPECT_EQ(ScaleOf(scale.Object()), Vec3(1.0f)) << "the current state is initScale once the delay is over";
    // The run goes from 1 to 1 + 2 = 3, with the deltaScale found when the delay ended. The hidden
    // scale of 0 must not serve as the current state, or the element would grow from nothing.
    Ticks(8);
    EXPECT_EQ(ScaleOf(scale.Object()), Vec3(3.0f));
    EXPECT_EQ(ends, 1);
}

TEST_F(UIMoveScale, InfoCopiesTheSettingsAndSharesTheCurve) {
    UIScaleAnimation& source = Scale();
    source.useRealTime = false;
    source.delayTime = 0.5f;
    source.scaleToInitScale = true;
    source.animCurve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    const UIScaleAnimationInfo info = source.GetInfo();
    UIScaleAnimation& target = *Element("Target").AddComponent<UIScaleAnimation>();
    target.SetInfo(info);
    EXPECT_FALSE(target.useRealTime);
    EXPECT_EQ(target.delayTime, 0.5f);
    EXPECT_EQ(target.animTime, 0.125f);
    EXPECT_TRUE(target.scaleToInitScale);
    EXPECT_EQ(target.deltaScale, Vec3(1.0f));
    // Changing the keys in place reaches the target too, whereas the plain fields set through
    // SetInfo are values of its own.
    source.animCurve.SetKeys({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 0.5f, 0.0f, 0.0f}});
    EXPECT_EQ(target.animCurve.Evaluate(1.0f), 0.5f) << "one curve, shared";
}

// Content starts the runs of every UI animation kind through the named operations.
TEST_F(UIMoveScale, TheBoundOperationsStartForwardAndReversedRuns) {
    UIMoveAnimation& move = Move();
    const ComponentType& type = move.Type();
    ASSERT_NE(type.FindOperation("StartAnimationReverse"), nullptr);
    // The operation takes just the component, so it runs with the default for whatever else
    // StartAnimation accepts, and no callback is given.
    type.FindOperation("StartAnimationReverse")->run(move);
    EXPECT_TRUE(move.animating);
    EXPECT_EQ(Anchored(move.Object()), Vec2(90.0f, 60.0f)) << "a reversed run starts at the far end";
    Ticks(8);
    EXPECT_EQ(Anchored(move.Object()), Vec2(10.0f, 20.0f));
    type.FindOperation("StartAnimation")->run(move);
    Ticks(8);
    EXPECT_EQ(Anchored(move.Object()), Vec2(90.0f, 60.0f)) << "a forward run ends at the far end";
    // Only the registration of both names is checked for each kind; the runs themselves are tried
    // on the move above.
    for (const char* kind : {"UIBlinkAnimation", "UIFadeAnimation", "UIRotateAnimation", "UIMoveAnimation", "UIScaleAnimation"}) {
        const ComponentType* animation = ComponentTypes::Find(kind);
        ASSERT_NE(animation, nullptr) << kind;
        EXPECT_NE(animation->FindOperation("StartAnimation"), nullptr) << kind;
        EXPECT_NE(animation->FindOperation("StartAnimationReverse"), nullptr) << kind;
    }
}
