#pragma once
// Opens and closes the hole on its object over and over, as a shot does in
// play: the x and z scale grow from 0 to `targetScale` at `speed` scale units
// per second, stay for `holdTime`, shrink back to 0 at the same speed and stay
// closed for `pauseTime`. `phase` (seconds) starts the object part-way through
// its cycle, so that holes side by side show different moments of it.

#include <string_view>

#include "platform/core/Fields.h"
#include "platform/core/Scene.h"

namespace Gallery {

class HoleCycle final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "HoleCycle";

    float targetScale;
    float speed;
    float holdTime;
    float pauseTime;
    float phase;

    static void Describe(Engine::FieldList<HoleCycle>& f);

    void Start() override;
    void Update() override;

    /// The x and z scale at `time` seconds into the cycle (any time: it repeats).
    float ScaleAt(float time) const;

private:
    void Apply();
    float elapsed = 0.0f;
};

}  // namespace Gallery
