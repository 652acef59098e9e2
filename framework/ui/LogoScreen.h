#pragma once
// The maker's logo splash: it covers the UI when the application starts,
// stays up for showTime seconds of real time from its first frame (a paused
// or slowed game clock does not hold it), then deactivates its object and runs
// DeactivateAction, once. One splash per engine context: a second one
// deactivates its own object at creation.
//
// The end step runs exactly once, whichever comes first: the time running out,
// the splash's object leaving the hierarchy (itself or a parent deactivated,
// before its first frame too), or the splash being destroyed, with its scene
// too. Whoever waits for the end (the sound gate, the application manager)
// therefore always hears of it. Disabling only the component keeps the timer
// running. Listeners added after the end never run.

#include <string_view>

#include "framework/services/StartupSplash.h"
#include "platform/core/Event.h"
#include "platform/core/Fields.h"
#include "platform/core/SingletonComponent.h"

namespace Quorvel::Standard {

class LogoScreen final : public Engine::SingletonComponent<LogoScreen>, public StartupSplash {
public:
    static constexpr std::string_view TypeName = "LogoScreen";

    /// How long the splash stays up, in seconds of real time; 2 by default.
    float showTime;

    static void Describe(Engine::FieldList<LogoScreen>& f);

    /// Run once when the splash ends; several parties may add to it.
    Engine::Event<>& DeactivateAction() { return deactivateAction; }
    /// True while the instance's object is active in the hierarchy (the splash
    /// is on screen); false with no instance.
    [[nodiscard]] static bool Active();
    /// True once the end step has run.
    bool Ended() const { return ended; }

    /// Takes the instance's place (see SingletonComponent), is the context's
    /// StartupSplash, and starts the timer.
    void Awake() override;
    void OnDestroy() override;

    bool SplashShown() const override { return Object().ActiveInHierarchy() && !ended; }
    Engine::Event<>& SplashEnded() override { return deactivateAction; }

private:
    /// Waits from the first frame on; the end step runs however it ends.
    Engine::Routine ShowRoutine();
    /// Deactivates the object, then runs DeactivateAction; only the first call does anything.
    void EndSplash();

    Engine::Event<> deactivateAction;
    bool ended = false;
};

}  // namespace Quorvel::Standard
