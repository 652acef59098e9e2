#pragma once
// Base of the animations of one scene object (or UI element): the shared
// timing settings, the object's initial position and scale captured at
// creation, and one run at a time. A run starts when the object becomes
// enabled (with AnimateOnEnable) or through StartAnimation; a new start
// replaces the run in progress without calling its endAction. Deactivating
// the object ends the run (Animating then stays true until a run completes).
//
// The position is the anchored position of the object's RectTransform when it
// has one, otherwise the x and y of its local position.

#include "framework/animation/AnimationRun.h"
#include "framework/animation/PositionProperty.h"
#include "framework/animation/ScaleProperty.h"
#include "platform/core/Callback.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "platform/core/Operations.h"

namespace Engine {
class RectTransform;
}

namespace Quorvel::Standard {

class SimpleAnimation : public Engine::Component {
public:
    /// Start a forward run whenever the object becomes enabled.
    bool AnimateOnEnable = false;
    /// Seconds of one run.
    float AnimTime = 0.0f;
    /// Seconds waited before the run moves; 0 waits nothing.
    float DelayTime = 0.0f;
    /// The delay and the progress use unscaled real time (they go on while the game is paused).
    bool UseRealTime = false;
    /// The object's scale is 0 while the delay is waited (per run kind).
    bool HideUntilDelay = false;

    static void Describe(Engine::FieldList<SimpleAnimation>& f);
    /// What content may bind an event to, for every kind of transform
    /// animation: a forward or a reversed run.
    template <typename T>
    static void Operations(Engine::OperationList<T>& o) {
        o.Operation("StartAnimation", [](SimpleAnimation& a) { a.StartAnimation(); });
        o.Operation("StartAnimationReverse", [](SimpleAnimation& a) { a.StartAnimation(true); });
    }

    [[nodiscard]] Engine::Vec2 InitPos() const { return initPos; }
    void SetInitPos(const Engine::Vec2& value) { initPos = value; }
    [[nodiscard]] Engine::Vec3 InitScale() const { return initScale; }
    void SetInitScale(const Engine::Vec3& value) { initScale = value; }
    /// True from a run's start until a run completes.
    [[nodiscard]] bool Animating() const { return animating; }
    void SetAnimating(bool value) { animating = value; }

    /// Places the object: the anchored position (x, y) of its rectangle, or the local position (x, y, z).
    void SetPos(const Engine::Vec3& value);
    /// Sets the object's local scale.
    void SetScale(const Engine::Vec3& value);

    /// Starts a run (backwards with `reverse`), replacing the one in progress.
    /// On an object inactive in the hierarchy nothing happens and `endAction`
    /// is never called; otherwise it is called once the run completes.
    void StartAnimation(bool reverse = false, Engine::Callback<> endAction = {});

    /// The routine of one run, not yet started; StartAnimation starts it.
    virtual Engine::Routine AnimateRoutine(bool reverse, Engine::Callback<> endAction) = 0;

protected:
    /// Caches the rectangle and captures InitPos and InitScale.
    /// A derived Awake calls this first.
    void Awake() override;
    void OnEnable() override;

    /// The guard, the flag and the replacement of every start.
    void StartRun(Engine::Routine routine);
    RunTiming Timing() const { return {DelayTime, UseRealTime, AnimTime, UseRealTime}; }
    PositionProperty Position() const { return PositionProperty(GetTransform(), Rect()); }
    ScaleProperty Scale() const { return ScaleProperty(GetTransform()); }
    bool* AnimatingFlag() { return &animating; }

private:
    /// The rectangle cached at creation, or looked up when asked for before it.
    Engine::RectTransform* Rect() const;

    Engine::RectTransform* rect = nullptr;
    Engine::Vec2 initPos{0.0f};
    Engine::Vec3 initScale{1.0f};
    bool animating = false;
    Engine::RoutineHandle animateRoutine;
};

}  // namespace Quorvel::Standard
