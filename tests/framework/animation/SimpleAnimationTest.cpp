/*
 * Tests runs that move, scale or turn one object, by stepping frames by hand and comparing
 * position, scale, angle and callback count with exact expected values. A start call makes the
 * first write itself, so a test can check the start value before it ticks; each tick then moves a
 * run on by 1/64 s. A run with AnimTime 0.125 therefore has its end value on the 8th tick, and a
 * DelayTime of 0.0625 takes 4 ticks off the front. The end callback adds to a counter in the
 * fixture, which shows both missing and repeated calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/animation/SimpleMoveAnimation.h"
#include "framework/animation/SimpleRotateAnimation.h"
#include "framework/animation/SimpleScaleAnimation.h"
#include "tests/framework/animation/AnimationFixture.h"

using namespace Engine;
using Quorvel::Standard::AnimationCurve;
using Quorvel::Standard::SimpleAnimation;
using Quorvel::Standard::SimpleMoveAnimation;
using Quorvel::Standard::SimpleRotateAnimation;
using Quorvel::Standard::SimpleScaleAnimation;

namespace {

class SimpleAnimations : public Testing::AnimationFixture {
protected:
    /// A move of (64, 0) in 8 frames on an element at (10, 20).
    SimpleMoveAnimation& Move() {
        // The component takes its InitPos from the object when it is added, so the element must
        // already be at (10, 20) here. DeltaPos and AnimTime are read later, by the start call,
        // and can be changed until then.
        auto& move = *Element("Moved", Vec2(10.0f, 20.0f)).AddComponent<SimpleMoveAnimation>();
        move.DeltaPos = Vec2(64.0f, 0.0f);
        move.AnimTime = 0.125f;
        return move;
    }
    /// A growth by 1 in 8 frames.
    SimpleScaleAnimation& Scale() {
        auto& scale = *Element("Scaled").AddComponent<SimpleScaleAnimation>();
        scale.DeltaScale = Vec3(1.0f);
        scale.AnimTime = 0.125f;
        return scale;
    }
    /// A spin of 64 degrees per second about z (1 degree a frame).
    SimpleRotateAnimation& Rotate() {
        // AnimTime stays at its default, which makes a spin endless; a test that wants the spin to
        // end sets it.
        auto& rotate = *Element("Turned").AddComponent<SimpleRotateAnimation>();
        rotate.RotateSpeeds = Vec3(0.0f, 0.0f, 64.0f);
        return rotate;
    }
    static float AngleZ(const Component& c) { return c.GetTransform().LocalEulerAngles().z; }

    // Goes up once per end callback, so 1 after extra ticks proves that a run ended and did not
    // report twice.
    int ends = 0;
    Callback<> countEnd = [this] { ++ends; };
};

}  // namespace

TEST_F(SimpleAnimations, StartOnAnInactiveObjectChangesNothingAndNeverCallsBack) {
    SimpleMoveAnimation& move = Move();
    SimpleRotateAnimation& rotate = Rotate();
    rotate.AnimTime = 0.125f;
    // The parent is switched off, not the elements, so the start calls must respect the state
    // inherited from the canvas. Both overloads of the rotation's start are tried.
    canvas.SetActive(false);
    move.StartAnimation(false, countEnd);
    rotate.StartAnimation(Vec3(0.0f, 0.0f, 45.0f), countEnd);
    rotate.StartAnimation(false, countEnd);
    canvas.SetActive(true);
    // 20 frames are well over the 8 of a run, so a start that had merely been put off until
    // activation would show up here.
    Ticks(20);
    EXPECT_FALSE(move.Animating());
    EXPECT_FALSE(rotate.Animating());
    EXPECT_EQ(Anchored(move.Object()), Vec2(10.0f, 20.0f));
    EXPECT_EQ(AngleZ(rotate), 0.0f);
    EXPECT_EQ(ends, 0);
}

TEST_F(SimpleAnimations, MoveGoesFromInitPosByDeltaWithTheFirstFrameAtTheStart) {
    SimpleMoveAnimation& move = Move();
    move.StartAnimation(false, countEnd);
    EXPECT_TRUE(move.Animating());
    EXPECT_EQ(move.ToPos(), Vec2(74.0f, 20.0f));
    EXPECT_EQ(Anchored(move.Object()), Vec2(10.0f, 20.0f));
    // Without curve keys the fraction is elapsed / AnimTime, so each frame adds 64 / 8 = 8: frame
    // 3 stands at 34 and frame 7 at 66. The end is left out of the loop because the 8th frame must
    // hit 74 exactly and also calls back.
    for (int frame = 1; frame < 8; ++frame) {
        Ticks();
        EXPECT_NEAR(Anchored(move.Object()).x, 10.0f + 8.0f * frame, 1e-4f) << "linear without keys, frame " << frame;
    }
    EXPECT_EQ(ends, 0);
    Ticks();
    EXPECT_EQ(Anchored(move.Object()), Vec2(74.0f, 20.0f));
    EXPECT_FALSE(move.Animating());
    EXPECT_EQ(ends, 1);
    Ticks(5);
    EXPECT_EQ(ends, 1);
}

TEST_F(SimpleAnimations, ReversedMoveTowardsInitPosEndsBeyondIt) {
    SimpleMoveAnimation& move = Move();
    // With MoveToInitPos the reversed run starts at InitPos and has its delta negated, so it ends
    // at 10 - 64 = -54 and not at the 74 of a plain move.
    move.MoveToInitPos = true;
    move.StartAnimation(true);
    EXPECT_EQ(Anchored(move.Object()), Vec2(10.0f, 20.0f));
    EXPECT_EQ(move.CurDeltaPos(), Vec2(-64.0f, 0.0f));
    Ticks(8);
    EXPECT_EQ(Anchored(move.Object()), Vec2(-54.0f, 20.0f));
}

TEST_F(SimpleAnimations, MoveOfAnObjectWithoutRectangleWritesLocalZZero) {
    // This object has no RectTransform, so the move falls back to the local position. It only
    // knows x and y and writes z as 0: the 5 is lost with the first write, and Init brings back
    // (1, 2) but not the old z.
    SceneObject& plain = scene.CreateObject("Plain");
    plain.GetTransform().SetLocalPosition(Vec3(1.0f, 2.0f, 5.0f));
    auto& move = *plain.AddComponent<SimpleMoveAnimation>();
    EXPECT_EQ(move.InitPos(), Vec2(1.0f, 2.0f));
    move.DeltaPos = Vec2(2.0f, 0.0f);
    move.AnimTime = 0.125f;
    move.StartAnimation();
    EXPECT_EQ(plain.GetTransform().LocalPosition(), Vec3(1.0f, 2.0f, 0.0f));
    Ticks(8);
    EXPECT_EQ(plain.GetTransform().LocalPosition(), Vec3(3.0f, 2.0f, 0.0f));
    move.Init();
    EXPECT_EQ(plain.GetTransform().LocalPosition(), Vec3(1.0f, 2.0f, 0.0f));
}

TEST_F(SimpleAnimations, CurveEasesAReversedMoveUnmirrored) {
    SimpleMoveAnimation& move = Move();
    move.AnimCurve = AnimationCurve{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 2.0f, 2.0f}};  // ease in
    move.StartAnimation(true);
    Ticks(2);
    // After 2 of 8 frames the curve is read at the elapsed fraction 0.25 and the result is taken
    // off the far end, 74. A run that retraced the forward easing would stand at 10 + 64 *
    // curve(0.75) instead, which an ease-in curve keeps apart from this value.
    EXPECT_NEAR(Anchored(move.Object()).x, 74.0f - 64.0f * move.AnimCurve.Evaluate(0.25f), 1e-4f);
}

TEST_F(SimpleAnimations, WithAnimTimeZeroTheEndComesOnTheFirstFrameAfterTheDelay) {
    SimpleMoveAnimation& move = Move();
    SimpleScaleAnimation& scale = Scale();
    SimpleRotateAnimation& rotate = Rotate();
    // The delay still counts in full when AnimTime is 0: 4 frames of waiting, then the end value
    // and the callback on the same frame.
    for (SimpleAnimation* a : std::vector<SimpleAnimation*>{&move, &scale, &rotate}) {
        a->AnimTime = 0.0f;
        a->DelayTime = 0.0625f;
    }
    move.StartAnimation(false, countEnd);
    scale.StartAnimation(false, countEnd);
    // The rotation uses the turn to a target angle, because a spin with AnimTime 0 has no end and
    // would never call back.
    rotate.StartAnimation(Vec3(0.0f, 0.0f, 30.0f), countEnd);
    Ticks(3);
    EXPECT_EQ(ends, 0) << "still in the delay";
    Ticks();
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(Anchored(move.Object()), Vec2(74.0f, 20.0f));
    EXPECT_EQ(ScaleOf(scale.Object()), Vec3(2.0f));
    EXPECT_NEAR(AngleZ(rotate), 30.0f, 1e-3f);
    Ticks(10);
    EXPECT_EQ(ends, 3);
}

TEST_F(SimpleAnimations, HideUntilDelayHidesOnlyForwardMovesAndScalesAndShowsThemAgain) {
    struct Case {
        const char* name;
        bool reverse;
        bool hidden;
        float startScale;
        float endScale;
    };
    for (const Case& c : {Case{"forward", false, true, 0.5f, 1.0f}, Case{"reversed", true, false, 1.0f, 0.5f}}) {
        SCOPED_TRACE(c.name);
        SimpleMoveAnimation& move = Move();
        SimpleScaleAnimation& scale = Scale();
        // With ScaleToInitScale the forward run grows from 1 - 0.5 = 0.5 to the initial 1, and the
        // reversed run goes from 1 to 0.5. The start value thus differs from the hidden scale 0 in
        // both cases.
        scale.ScaleToInitScale = true;
        scale.DeltaScale = Vec3(0.5f);
        for (SimpleAnimation* a : std::vector<SimpleAnimation*>{&move, &scale}) {
            a->DelayTime = 0.0625f;
            a->HideUntilDelay = true;
            a->StartAnimation(c.reverse);
        }
        EXPECT_EQ(ScaleOf(move.Object()), c.hidden ? Vec3(0.0f) : Vec3(1.0f));
        EXPECT_EQ(ScaleOf(scale.Object()), c.hidden ? Vec3(0.0f) : Vec3(1.0f));
        // The 4th tick ends the delay and makes the first write of the run, so the hidden objects
        // appear at their start value on this very frame.
        Ticks(4);
        EXPECT_EQ(ScaleOf(move.Object()), Vec3(1.0f)) << "the move shows its object again at its initial scale";
        EXPECT_EQ(ScaleOf(scale.Object()), Vec3(c.startScale));
        Ticks(8);
        EXPECT_EQ(ScaleOf(scale.Object()), Vec3(c.endScale));
        // The next case builds its own pair, so the finished elements are removed from the scene
        // first.
        scene.DestroyImmediate(move.Object());
        scene.DestroyImmediate(scale.Object());
    }
}

TEST_F(SimpleAnimations, HideUntilDelayHidesSpinAndTurnInEitherDirection) {
    SimpleRotateAnimation& rotate = Rotate();
    // A scale of 2 shows that the object's own scale is put back after the delay, not a fixed 1.
    rotate.GetTransform().SetLocalScale(Vec3(2.0f));
    rotate.DelayTime = 0.0625f;
    rotate.HideUntilDelay = true;
    rotate.AnimTime = 0.125f;
    for (const bool reverse : {false, true}) {
        rotate.StartAnimation(reverse);
        EXPECT_EQ(ScaleOf(rotate.Object()), Vec3(0.0f));
        Ticks(4);
        EXPECT_EQ(ScaleOf(rotate.Object()), Vec3(2.0f));
    }
    // The last spin is only at its start here and is replaced. Its delay is over, so the scale is
    // 2 again and the turn hides and restores the same value.
    rotate.StartAnimation(Vec3(0.0f, 0.0f, 90.0f));
    EXPECT_EQ(ScaleOf(rotate.Object()), Vec3(0.0f));
    Ticks(4);
    EXPECT_EQ(ScaleOf(rotate.Object()), Vec3(2.0f));
}

TEST_F(SimpleAnimations, ReversedScaleRetracesTheForwardEasing) {
    SimpleScaleAnimation& scale = Scale();
    scale.AnimCurve = AnimationCurve{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 2.0f, 2.0f}};  // ease in
    const auto watch = [&](bool reverse) {
        std::vector<float> seen;
        scale.StartAnimation(reverse);
        // Nine samples cover both ends: sample 0 is taken before any tick and sample 8 after
        // eight. The tick after the last sample also leaves the run finished before the next one
        // starts.
        for (int i = 0; i <= 8; ++i) {
            seen.push_back(ScaleOf(scale.Object()).x);
            Ticks();
        }
        return seen;
    };
    const std::vector<float> forward = watch(false);
    const std::vector<float> backward = watch(true);
    EXPECT_EQ(forward.front(), 1.0f);
    EXPECT_EQ(forward.back(), 2.0f);
    // Sample i of the way back must equal sample 8 - i of the way out, for example backward[6] and
    // forward[2]. This differs from a reversed move, which reads the curve from its beginning
    // again.
    for (std::size_t i = 0; i <= 8; ++i) EXPECT_NEAR(backward[i], forward[8 - i], 1e-5f) << i;
}

TEST_F(SimpleAnimations, SpinWithAnimTimeZeroTurnsUntilReplacedAndKeepsItsAnglesWrapped) {
    SimpleRotateAnimation& rotate = Rotate();
    rotate.RotateSpeeds = Vec3(0.0f, 0.0f, 7680.0f);  // 120 degrees a frame
    // One frame has to pass before the start, because the start call turns by the speed times the
    // current frame time: 7680 / 64 = 120 degrees.
    Ticks();
    rotate.StartAnimation(false, countEnd);
    EXPECT_NEAR(AngleZ(rotate), 120.0f, 1e-2f) << "the first step turns already";
    // Added up without wrapping, the angle would pass 4.6 million degrees, where neighbouring
    // floats are 0.5 apart, ten times the tolerance used below.
    Ticks(10 * 60 * 64);  // ten minutes
    EXPECT_TRUE(rotate.Animating());
    EXPECT_EQ(ends, 0);
    // 38,401 steps of 120 degrees end 120 degrees on, however long it ran.
    EXPECT_NEAR(AngleZ(rotate), 120.0f, 0.05f);
}

TEST_F(SimpleAnimations, FiniteSpinStopsWhereItReachedAndCallsBack) {
    SimpleRotateAnimation& rotate = Rotate();
    // Init sets the starting angles and the speeds together, replacing those from Rotate.
    rotate.Init(Vec3(0.0f, 0.0f, 10.0f), Vec3(0.0f, 0.0f, 64.0f));
    rotate.AnimTime = 0.125f;
    Ticks();
    rotate.StartAnimation(false, countEnd);
    // The start call makes the first of the eight steps and seven ticks make the rest, 10 + 8 =
    // 18. The spin then stays at its sum and is not set to a computed end angle.
    Ticks(10);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(rotate.Animating());
    EXPECT_NEAR(AngleZ(rotate), 18.0f, 1e-3f) << "eight steps of one degree from 10, no snap";
}

TEST_F(SimpleAnimations, TurnToStartsFromTheInitialAnglesEveryTime) {
    SimpleRotateAnimation& rotate = Rotate();
    rotate.AnimTime = 0.125f;
    rotate.StartAnimation(Vec3(0.0f, 0.0f, 90.0f), countEnd);
    Ticks(3);
    // Three of eight frames give 90 * 3 / 8 = 33.75, so the restart below has a visible distance
    // to jump back.
    EXPECT_NEAR(AngleZ(rotate), 33.75f, 1e-3f);
    rotate.StartAnimation(Vec3(0.0f, 0.0f, 60.0f), countEnd);
    EXPECT_NEAR(AngleZ(rotate), 0.0f, 1e-3f) << "back to the initial angles";
    Ticks(8);
    EXPECT_NEAR(AngleZ(rotate), 60.0f, 1e-3f);
    EXPECT_EQ(ends, 1) << "the replaced turn never called back";
}

TEST_F(SimpleAnimations, RestartJumpsToTheNewStartAndDropsTheOldCallback) {
    SimpleMoveAnimation& move = Move();
    int firstEnds = 0;
    move.StartAnimation(false, [&firstEnds] { ++firstEnds; });
    Ticks(3);
    // The first run stands at 10 + 3 * 8 = 34 here. The new start discards that position and
    // begins at its own end of the path, 74.
    move.StartAnimation(true, countEnd);
    EXPECT_EQ(Anchored(move.Object()), Vec2(74.0f, 20.0f));
    Ticks(10);
    EXPECT_EQ(Anchored(move.Object()), Vec2(10.0f, 20.0f));
    EXPECT_EQ(firstEnds, 0);
    EXPECT_EQ(ends, 1);
}

TEST_F(SimpleAnimations, AnEndActionThatStartsTheNextRunLeavesItRunning) {
    SimpleMoveAnimation& move = Move();
    // The callback starts a run on the animation that is just ending. Animating has to be cleared
    // before the callback is called; cleared afterwards, it would wipe out the state of the new
    // run. That run makes its first write within the 8th tick, so 8 more ticks finish it.
    move.StartAnimation(false, [&move, this] { move.StartAnimation(true, countEnd); });
    Ticks(8);
    EXPECT_TRUE(move.Animating()) << "the run back is under way";
    Ticks(8);
    EXPECT_FALSE(move.Animating());
    EXPECT_EQ(Anchored(move.Object()), Vec2(10.0f, 20.0f));
    EXPECT_EQ(ends, 1);
}

TEST_F(SimpleAnimations, DeactivationStopsTheRunAndAnimatingStaysSet) {
    SimpleMoveAnimation& move = Move();
    move.StartAnimation(false, countEnd);
    Ticks(2);
    const Vec2 reached = Anchored(move.Object());
    move.Object().SetActive(false);
    move.Object().SetActive(true);
    Ticks(10);
    EXPECT_EQ(Anchored(move.Object()), reached);
    // Deactivation ends the run without the end step, so Animating stays true although nothing
    // moves. Code that waits for Animating to turn false would wait until another run is started
    // and finishes.
    EXPECT_TRUE(move.Animating());
    EXPECT_EQ(ends, 0);
}

TEST_F(SimpleAnimations, AnimateOnEnableStartsAForwardRunOnEveryEnable) {
    SimpleMoveAnimation& move = Move();
    // Set after creation, so the enable that came with adding the component started nothing.
    move.AnimateOnEnable = true;
    move.Object().SetActive(false);
    move.Object().SetActive(true);
    EXPECT_TRUE(move.Animating());
    Ticks(8);
    EXPECT_EQ(Anchored(move.Object()), Vec2(74.0f, 20.0f));
    move.Object().SetActive(false);
    move.Object().SetActive(true);
    // The second enable starts over from InitPos and not from the 74 where the first run ended.
    EXPECT_EQ(Anchored(move.Object()), Vec2(10.0f, 20.0f));
}

TEST_F(SimpleAnimations, RealTimeRunsGoOnWhilePausedAndScaledOnesHold) {
    SimpleMoveAnimation& scaled = Move();
    SimpleMoveAnimation& real = Move();
    real.UseRealTime = true;
    real.DelayTime = scaled.DelayTime = 0.0625f;
    scaled.StartAnimation();
    real.StartAnimation();
    SetTimeScale(0.0f);
    // 14 frames cover the 4 of the delay and the 8 of the move. With time scale 0 the scaled run
    // does not even get through its delay.
    Ticks(14);
    EXPECT_EQ(Anchored(scaled.Object()), Vec2(10.0f, 20.0f));
    EXPECT_TRUE(scaled.Animating());
    EXPECT_EQ(Anchored(real.Object()), Vec2(74.0f, 20.0f));
    EXPECT_FALSE(real.Animating());
    SetTimeScale(1.0f);
    Ticks(14);
    EXPECT_EQ(Anchored(scaled.Object()), Vec2(74.0f, 20.0f));
}

// Content starts the runs of every transform animation kind through the named operations.
TEST_F(SimpleAnimations, TheBoundOperationsStartForwardAndReversedRuns) {
    SimpleMoveAnimation& move = Move();
    const ComponentType& type = move.Type();
    ASSERT_NE(type.FindOperation("StartAnimationReverse"), nullptr);
    type.FindOperation("StartAnimationReverse")->run(move);
    EXPECT_TRUE(move.Animating());
    EXPECT_EQ(Anchored(move.Object()), Vec2(74.0f, 20.0f)) << "a reversed run starts at the far end";
    Ticks(8);
    type.FindOperation("StartAnimation")->run(move);
    EXPECT_EQ(Anchored(move.Object()), Vec2(10.0f, 20.0f)) << "a forward run starts at InitPos";
    // The lookup by name relies on the registration in the fixture's constructor and needs no
    // instance.
    for (const char* kind : {"SimpleMoveAnimation", "SimpleRotateAnimation", "SimpleScaleAnimation"}) {
        const ComponentType* animation = ComponentTypes::Find(kind);
        ASSERT_NE(animation, nullptr) << kind;
        EXPECT_NE(animation->FindOperation("StartAnimation"), nullptr) << kind;
        EXPECT_NE(animation->FindOperation("StartAnimationReverse"), nullptr) << kind;
    }
}
