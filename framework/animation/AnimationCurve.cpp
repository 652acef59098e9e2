/*
 * Stores easing keys, evaluates them as cubic segments, and reads or writes them as content.
 * Constructors that take keys and the Linear and EaseInOut factories end in SetKeys, which asserts
 * the order that OrderProblem checks. Loading runs the same check first, so a bad list is reported
 * against its content field. Evaluate depends on that strict order for both its search and its
 * division.
 */
#include "framework/animation/AnimationCurve.h"

#include <algorithm>
#include <string>

#include "platform/core/Assert.h"

namespace Quorvel::Standard {

using Engine::FieldList;

void AnimationCurve::Keyframe::Describe(FieldList<Keyframe>& f) {
    f.Field("time", &Keyframe::time).Required();
    f.Field("value", &Keyframe::value).Required();
    f.Field("inTangent", &Keyframe::inTangent);
    f.Field("outTangent", &Keyframe::outTangent);
}

AnimationCurve::AnimationCurve() : keys(std::make_shared<std::vector<Keyframe>>()) {}

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> list) : AnimationCurve(std::vector<Keyframe>(list)) {}

// The default constructor runs first because SetKeys writes through the shared pointer, which must
// already hold a vector.
AnimationCurve::AnimationCurve(std::vector<Keyframe> list) : AnimationCurve() { SetKeys(std::move(list)); }

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // With both end slopes equal to the chord's, the cubic reduces to a straight line: (0, 0) to
    // (2, 4) gives slope 2.
    const float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve{{t0, v0, slope, slope}, {t1, v1, slope, slope}};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve{{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}};
}

void AnimationCurve::SetKeys(std::vector<Keyframe> newKeys) {
    std::size_t bad = 0;
    const std::string problem = OrderProblem(newKeys, bad);
    ENGINE_ASSERT(problem.empty(), "AnimationCurve: " + problem);
    *keys = std::move(newKeys);
}

std::string AnimationCurve::OrderProblem(const std::vector<Keyframe>& list, std::size_t& badIndex) {
    for (std::size_t i = 1; i < list.size(); ++i) {
        // Written as a negated "greater than" so that a NaN time beside another key is refused
        // along with equal and falling times.
        if (!(list[i].time > list[i - 1].time)) {
            badIndex = i;
            return "the keys must be in rising time order: key " + std::to_string(i) + " at time " +
                   Engine::NumberText(list[i].time) + " does not come after key " + std::to_string(i - 1) + " at time " +
                   Engine::NumberText(list[i - 1].time);
        }
    }
    return {};
}

float AnimationCurve::Evaluate(float time) const {
    const std::vector<Keyframe>& k = *keys;
    if (k.empty()) return time;
    // For a numeric time, these two exits leave only values strictly between the first and last
    // keys, so the search below has a key on either side. A single key is answered here too.
    if (time <= k.front().time) return k.front().value;
    if (time >= k.back().time) return k.back().value;
    // The first key after `time`; the one before it starts the segment.
    const auto next = std::upper_bound(k.begin(), k.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Hermite weights. Halfway (s = 0.5) they are 0.5, 0.125, 0.5 and -0.125, so keys (0, 0)
    // leaving at slope 2 and (1, 1) arriving at slope 0 give 0.25 + 0.5 = 0.75.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time; the segment's parameter runs over `span`.
    return h00 * a.value + h10 * a.outTangent * span + h01 * b.value + h11 * b.inTangent * span;
}

}  // namespace Quorvel::Standard

namespace Engine {

void FieldCodec<Quorvel::Standard::AnimationCurve>::Load(Quorvel::Standard::AnimationCurve& out, const Json& v,
                                                        LoadContext& c) {
    using Curve = Quorvel::Standard::AnimationCurve;
    std::vector<Curve::Keyframe> keys;
    FieldCodec<std::vector<Curve::Keyframe>>::Load(keys, v, c);
    std::size_t bad = 0;
    if (const std::string problem = Curve::OrderProblem(keys, bad); !problem.empty()) {
        // Times 0, 1, 1 append "[2].time", pointing at the later key of the clashing pair.
        c.field += "[" + std::to_string(bad) + "].time";
        c.Fail(problem);
    }
    // Assigning a new curve gives out its own key list; copies that shared the old list keep it,
    // unlike after SetKeys.
    out = Curve(std::move(keys));
}

Json FieldCodec<Quorvel::Standard::AnimationCurve>::Save(const Quorvel::Standard::AnimationCurve& v) {
    return FieldCodec<std::vector<Quorvel::Standard::AnimationCurve::Keyframe>>::Save(v.Keys());
}

}  // namespace Engine
