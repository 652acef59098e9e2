#pragma once
// Slides a UI element's anchored position by deltaPos: a forward run goes from
// InitPos to InitPos + deltaPos (or, with moveToInitPos, from
// InitPos - deltaPos to InitPos), a reversed run the other way with the same
// easing, and with fromCurState a run moves by the same change from wherever
// the element is and ends exactly on the computed end. The element jumps to
// the run's start at once; with hideUntilDelay a forward run keeps it hidden
// (scale 0) through the delay and shows it at InitScale when the delay ends.
// A second curve can bend the path (StartAnimationWithAdditionalCurve).
// On an object without a RectTransform the local position is moved instead.

#include <string_view>

#include "framework/animation/AnimationCurve.h"
#include "framework/animation/PositionProperty.h"
#include "framework/animation/UIAnimation.h"
#include "platform/core/Math.h"

namespace Quorvel::Standard {

class UIMoveAnimation final : public UIAnimation {
public:
    static constexpr std::string_view TypeName = "UIMoveAnimation";

    /// A forward run ends at InitPos instead of starting there.
    bool moveToInitPos = false;
    /// Displacement of a forward run.
    Engine::Vec2 deltaPos{0.0f};
    /// Easing of the run; no keys = linear. A reversed run uses it unmirrored.
    AnimationCurve animCurve;

    static void Describe(Engine::FieldList<UIMoveAnimation>& f);

    /// The anchored position at creation.
    [[nodiscard]] Engine::Vec2 InitPos() const { return initPos; }
    void SetInitPos(const Engine::Vec2& value) { initPos = value; }
    /// The local scale at creation.
    [[nodiscard]] Engine::Vec3 InitScale() const { return initScale; }
    void SetInitScale(const Engine::Vec3& value) { initScale = value; }

    Engine::Routine AnimateRoutine(bool reverse, bool fromCurState, Engine::Callback<> endAction) override;
    /// True when the anchored position is InitPos (squared distance below 1e-10).
    [[nodiscard]] bool CheckInitState() const override;

    /// Puts the element back at InitPos and InitScale.
    void Init();
    /// A forward run from the computed start in which `axisCurve` eases the x
    /// axis (with `xAxis`; else the y axis) and animCurve the other, which bends
    /// the path. The element is not placed at the start first; after a delay
    /// (without hiding) its scale becomes InitScale. Same guard as StartAnimation.
    void StartAnimationWithAdditionalCurve(bool xAxis, AnimationCurve axisCurve, Engine::Callback<> endAction = {});
    /// Points deltaPos.x to the right (positive) or to the left; y unchanged.
    void SetMoveDirection(bool moveToRight);

protected:
    /// Caches the rectangle and captures InitPos and InitScale.
    void Awake() override;

private:
    PositionProperty Position() const { return PositionProperty(GetTransform(), rect ? rect : LookUpRect()); }
    Engine::RectTransform* LookUpRect() const;
    Engine::Vec2 StartPos() const { return moveToInitPos ? initPos - deltaPos : initPos; }

    Engine::RectTransform* rect = nullptr;
    Engine::Vec2 initPos{0.0f};
    Engine::Vec3 initScale{1.0f};
};

}  // namespace Quorvel::Standard
