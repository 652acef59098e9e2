#pragma once
// Spins its object at RotateSpeeds about its local axes, or turns it to given
// Euler angles. Every run starts from initAngles (the local Euler angles at
// creation, or those given to Init). With HideUntilDelay the object is hidden
// through the delay in either direction and gets its scale back afterwards.
// A spin with AnimTime 0 turns until it is replaced or the object is
// deactivated, and never calls back; a finite spin stops where it reached.
// The spin's angles are kept in [0, 360), so a long spin stays precise.

#include <string_view>

#include "framework/animation/DelayLook.h"
#include "framework/animation/SimpleAnimation.h"

namespace Quorvel::Standard {

class SimpleRotateAnimation final : public SimpleAnimation {
public:
    static constexpr std::string_view TypeName = "SimpleRotateAnimation";

    /// Degrees per second about the local x, y and z axes.
    Engine::Vec3 RotateSpeeds{0.0f};
    /// Start angles of every run, in degrees.
    Engine::Vec3 initAngles{0.0f};

    static void Describe(Engine::FieldList<SimpleRotateAnimation>& f);

    /// Sets initAngles and RotateSpeeds; does not rotate the object.
    void Init(const Engine::Vec3& angles, const Engine::Vec3& rotateSpeeds);

    /// Starts a turn from initAngles to `endAngles` (per Euler angle, no
    /// shortest arc), with the guard, flag and replacement of StartAnimation.
    void StartAnimation(const Engine::Vec3& endAngles, Engine::Callback<> endAction = {});
    using SimpleAnimation::StartAnimation;

    /// The spin; `reverse` is ignored.
    Engine::Routine AnimateRoutine(bool reverse, Engine::Callback<> endAction) override;

protected:
    /// Captures initAngles after the base's capture.
    void Awake() override;

private:
    DelayLook Look() const;
};

}  // namespace Quorvel::Standard
