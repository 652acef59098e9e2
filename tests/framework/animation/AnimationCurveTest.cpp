/*
 * Checks a curve's evaluated values, the sharing of keys between copies, and its reading from and
 * writing to JSON. Expected values are worked out by hand or by a separate Hermite formula in
 * double, so they do not depend on the curve's own arithmetic. Keys in braces list time, value,
 * in-slope and out-slope, in that order. The content tests go through two helpers that supply a
 * fixed file, object and field name, which the error messages must then repeat.
 */
#include "framework/animation/AnimationCurve.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/ContentError.h"
#include "platform/core/FieldContext.h"

using Quorvel::Standard::AnimationCurve;
using Engine::ContentError;
using Engine::Json;

namespace {

// The JSON comes from `text`; the context only says where it would stand in a content file. A
// ContentError passes through to the caller.
AnimationCurve Load(const std::string& text) {
    Engine::LoadContext context;
    context.file = "ui/Title.json";
    context.objectPath = "Title/Name";
    context.component = "UIMoveAnimation";
    context.field = "animCurve";
    AnimationCurve curve;
    Engine::FieldCodec<AnimationCurve>::Load(curve, Json::parse(text), context);
    return curve;
}

// A curve that loads gives "no error", which contains none of the phrases searched for, so wrongly
// accepted content fails the checks. Other exceptions are not caught and fail the test.
std::string LoadError(const std::string& text) {
    try {
        Load(text);
    } catch (const ContentError& e) {
        return e.what();
    }
    return "no error";
}

/// The cubic Hermite value between (t0, v0) leaving at slope m0 and (t1, v1)
/// arriving at slope m1, in double from the textbook basis.
double Hermite(double t0, double v0, double m0, double t1, double v1, double m1, double t) {
    // Slopes are per unit of time while s runs from 0 to 1, so each is multiplied by the span:
    // slope 7 over a span of 2 counts as 14. t1 must differ from t0.
    const double span = t1 - t0;
    const double s = (t - t0) / span;
    return (2 * s * s * s - 3 * s * s + 1) * v0 + (s * s * s - 2 * s * s + s) * span * m0 +
           (-2 * s * s * s + 3 * s * s) * v1 + (s * s * s - s * s) * span * m1;
}

}  // namespace

TEST(AnimationCurve, WithoutKeysTheTimeIsTheValue) {
    const AnimationCurve none;
    EXPECT_FALSE(none.HasKeys());
    // Exact equality is meant: the time must come back unchanged, not merely close.
    for (const float t : {0.0f, 0.25f, 0.7f, 1.0f}) EXPECT_EQ(none.Evaluate(t), t);
}

TEST(AnimationCurve, EvaluatesCubicHermiteSegmentsAndHoldsTheEndsOutside) {
    // Slopes matching the straight line give the line itself.
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
    // The line rises 4 over a time of 2, a slope of 2, so 0.5 gives 1 and 1.5 gives 3.
    EXPECT_NEAR(line.Evaluate(0.5f), 1.0f, 1e-6f);
    EXPECT_NEAR(line.Evaluate(1.5f), 3.0f, 1e-6f);

    // Flat slopes: smoothstep, 3s² - 2s³.
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // 3 × 0.0625 - 2 × 0.015625 = 0.15625; the curve is symmetric about its middle, so 0.75 gives
    // 1 - 0.15625 = 0.84375.
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(ease.Evaluate(0.75f), 0.84375f, 1e-6f);
    EXPECT_EQ(ease.Evaluate(-1.0f), 0.0f);
    EXPECT_EQ(ease.Evaluate(3.0f), 1.0f);

    // Three keys: each segment uses its own keys and its length scales the slopes.
    const AnimationCurve bump{{0.0f, 0.0f, 0.0f, 4.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
    // s = 0.5 on [0, 0.5]: h00 0.5, h10 0.125, h01 0.5, h11 -0.125; slope 4 over 0.5 s gives 2.
    EXPECT_NEAR(bump.Evaluate(0.25f), 0.125f * 2.0f + 0.5f, 1e-6f);
    // Halfway from 1 to 0 with flat slopes gives 0.5; the first segment's slope of 4 must have no
    // influence here.
    EXPECT_NEAR(bump.Evaluate(0.75f), 0.5f, 1e-6f);
    EXPECT_EQ(bump.Evaluate(0.5f), 1.0f);
}

TEST(AnimationCurve, ASegmentLeavesAtItsFirstKeysOutSlopeAndArrivesAtTheNextKeysInSlope) {
    // Every key has different slopes on its two sides, so taking the wrong side anywhere shows.
    const AnimationCurve curve{{0.0f, 0.0f, 5.0f, 1.0f}, {1.0f, 2.0f, -3.0f, 7.0f}, {3.0f, 1.0f, 0.5f, -2.0f}};
    // The first key's in-slope 5 and the last key's out-slope -2 border no segment, so neither
    // appears in the expected values.
    for (const float t : {0.25f, 0.5f, 0.8f}) {
        EXPECT_NEAR(curve.Evaluate(t), Hermite(0, 0, 1, 1, 2, -3, t), 1e-5) << "first segment at " << t;
    }
    for (const float t : {1.5f, 2.0f, 2.75f}) {
        // At t = 2, s is 0.5 and the span 2: 0.5 × 2 + 0.125 × 14 + 0.5 × 1 - 0.125 × 1 = 3.125.
        EXPECT_NEAR(curve.Evaluate(t), Hermite(1, 2, 7, 3, 1, 0.5, t), 1e-5) << "second segment at " << t;
    }
}

TEST(AnimationCurve, CopiesShareTheirKeys) {
    AnimationCurve original;
    const AnimationCurve copy = original;
    // The copy was taken while the curve was still empty, so storage created only when keys are
    // first set would not reach it.
    original.SetKeys({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 0.0f, 0.0f}});
    EXPECT_TRUE(copy.HasKeys());
    EXPECT_EQ(copy.Evaluate(1.0f), 2.0f);
}

TEST(AnimationCurve, LoadsKeysFromContentAndWritesThemBack) {
    const AnimationCurve curve = Load(R"([{"time": 0, "value": 0, "outTangent": 2}, {"time": 1, "value": 1}])");
    ASSERT_EQ(curve.Keys().size(), 2u);
    // The slopes left out of the content load as 0, and saving writes them out in full.
    EXPECT_EQ(curve.Keys()[0], (AnimationCurve::Keyframe{0.0f, 0.0f, 0.0f, 2.0f}));
    EXPECT_EQ(curve.Keys()[1], (AnimationCurve::Keyframe{1.0f, 1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(Engine::FieldCodec<AnimationCurve>::Save(curve),
              Json::parse(R"([{"time": 0, "value": 0, "inTangent": 0, "outTangent": 2},
                              {"time": 1, "value": 1, "inTangent": 0, "outTangent": 0}])"));
    // An empty list is valid content and gives a curve without keys, not an error.
    EXPECT_FALSE(Load("[]").HasKeys());
}

TEST(AnimationCurve, ABadCurveIsAContentErrorNamingItsField) {
    struct Case {
        const char* text;
        const char* field;
        const char* says;
    };
    // Indices count from 0 and point at the key that breaks the rule: with times 0, 0.5, 0.2 the
    // third key is blamed, as animCurve[2]. Equal times are refused too, so each segment has a
    // length above zero. When the value is no list at all, the error names the field without an
    // index.
    const Case cases[] = {
        {R"([{"time": 0, "value": 0}, {"time": 0.5, "value": 1}, {"time": 0.2, "value": 0}])", "animCurve[2].time",
         "rising time order"},
        {R"([{"time": 0, "value": 0}, {"time": 0, "value": 1}])", "animCurve[1].time", "rising time order"},
        {R"([{"time": 0}])", "animCurve[0].value", "required"},
        {R"([{"time": 0, "value": 0, "slope": 1}])", "animCurve[0].slope", "unknown field"},
        {R"({"time": 0, "value": 0})", "animCurve", "expected a list"},
    };
    // The file, field and reason are searched for separately, so the wording between them may
    // change without breaking the test.
    for (const Case& c : cases) {
        const std::string error = LoadError(c.text);
        EXPECT_NE(error.find("ui/Title.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.field), std::string::npos) << c.text << ": " << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << ": " << error;
    }
}
