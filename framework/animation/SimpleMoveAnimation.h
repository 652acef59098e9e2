#pragma once
// Slides its object by DeltaPos: a forward run goes from InitPos to
// InitPos + DeltaPos (or, with MoveToInitPos, from InitPos - DeltaPos to
// InitPos); a reversed run goes the other way with the same easing. The
// object jumps to the run's start at once, before any delay; with
// HideUntilDelay a forward run keeps it hidden (scale 0) through the delay
// and shows it at InitScale when the delay ends.

#include <string_view>

#include "framework/animation/AnimationCurve.h"
#include "framework/animation/SimpleAnimation.h"

namespace Quorvel::Standard {

class SimpleMoveAnimation final : public SimpleAnimation {
public:
    static constexpr std::string_view TypeName = "SimpleMoveAnimation";

    /// A forward run ends at InitPos instead of starting there.
    bool MoveToInitPos = false;
    /// Displacement of a forward run.
    Engine::Vec2 DeltaPos{0.0f};
    /// Easing of the run; no keys = linear. A reversed run uses it unmirrored.
    AnimationCurve AnimCurve;

    static void Describe(Engine::FieldList<SimpleMoveAnimation>& f);

    /// End position of the current run (written when it starts).
    [[nodiscard]] Engine::Vec2 ToPos() const { return toPos; }
    /// Signed displacement of the current run (negative for a reversed run).
    [[nodiscard]] Engine::Vec2 CurDeltaPos() const { return curDeltaPos; }

    /// Sets InitPos and DeltaPos from the x and y of the arguments; does not move the object.
    void Init(const Engine::Vec3& initPos, const Engine::Vec3& deltaPos);
    /// Puts the object back at InitPos (z = 0 without a rectangle).
    void Init();

    Engine::Routine AnimateRoutine(bool reverse, Engine::Callback<> endAction) override;

private:
    Engine::Vec2 toPos{0.0f};
    Engine::Vec2 curDeltaPos{0.0f};
};

}  // namespace Quorvel::Standard
