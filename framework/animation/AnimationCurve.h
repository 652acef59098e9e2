#pragma once
// An easing curve edited in content: keys of (time, value) with the slopes on
// either side of each key, evaluated between two keys as a cubic Hermite
// segment. Before the first key the curve holds the first value, after the
// last key the last value. A curve without keys counts as absent: Evaluate
// then returns the time itself, so an unedited curve is plain linear motion.
//
// In content a curve is a list of keys in rising time order:
//
//   "animCurve": [{"time": 0, "value": 0, "outTangent": 2},
//                 {"time": 1, "value": 1, "inTangent": 0}]
//
// A list out of time order (or with two keys at one time) fails to load,
// naming the field and the key. A curve is a handle: copies share their keys,
// so a settings record that copies a curve refers to the same one.

#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/core/Fields.h"

namespace Quorvel::Standard {

class AnimationCurve {
public:
    /// One key: the value at `time`, with the slope arriving (`inTangent`) and leaving (`outTangent`).
    struct Keyframe {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;

        static void Describe(Engine::FieldList<Keyframe>& f);
        bool operator==(const Keyframe&) const = default;
    };

    /// A curve without keys.
    AnimationCurve();
    /// A curve of `keys`; they must be in rising time order (asserts).
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line from (t0, v0) to (t1, v1); t0 < t1.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// A smooth start and stop from (t0, v0) to (t1, v1) (both slopes flat); t0 < t1.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    [[nodiscard]] bool HasKeys() const { return !keys->empty(); }
    [[nodiscard]] const std::vector<Keyframe>& Keys() const { return *keys; }
    /// Replaces the keys of this curve and of every copy sharing them; they must
    /// be in rising time order (asserts).
    void SetKeys(std::vector<Keyframe> newKeys);

    /// The curve's value at `time`; without keys, `time` itself.
    [[nodiscard]] float Evaluate(float time) const;

    /// What is wrong with `keys` as a curve, or an empty text: the index of the
    /// first key that does not come after the key before it.
    static std::string OrderProblem(const std::vector<Keyframe>& keys, std::size_t& badIndex);

private:
    std::shared_ptr<std::vector<Keyframe>> keys;
};

}  // namespace Quorvel::Standard

namespace Engine {

/// Curves in content: a list of keys, checked for time order.
template <>
struct FieldCodec<Quorvel::Standard::AnimationCurve> {
    static void Load(Quorvel::Standard::AnimationCurve& out, const Json& v, LoadContext& c);
    static void Copy(const Quorvel::Standard::AnimationCurve& source, Quorvel::Standard::AnimationCurve& target,
                     const CopyContext&) {
        target = source;
    }
    static Json Save(const Quorvel::Standard::AnimationCurve& v);
};

}  // namespace Engine
