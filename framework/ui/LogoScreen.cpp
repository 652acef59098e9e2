#include "framework/ui/LogoScreen.h"

#include <limits>

#include "platform/core/ServiceSlot.h"

namespace Quorvel::Standard {

using namespace Engine;

namespace {

/// Runs its action when it goes out of scope; a routine's frame holding one
/// runs it however the routine ends. Bound weakly, it does nothing once the
/// action's component is being destroyed.
struct EndOnExit {
    explicit EndOnExit(Callback<> action) : action(std::move(action)) {}
    EndOnExit(const EndOnExit&) = delete;
    EndOnExit& operator=(const EndOnExit&) = delete;
    ~EndOnExit() { action.Invoke(); }

    Callback<> action;
};

}  // namespace

void LogoScreen::Describe(FieldList<LogoScreen>& f) {
    f.Field("showTime", &LogoScreen::showTime, 2.0f).Range(0.0f, std::numeric_limits<float>::max());
}

bool LogoScreen::Active() {
    const LogoScreen* splash = Instance();
    return splash && splash->Object().ActiveInHierarchy();
}

void LogoScreen::Awake() {
    SingletonComponent::Awake();
    if (ServiceSlot<LogoScreen>::Get(Context()) != this) return;
    Context().Provide<StartupSplash>(this);
    StartRoutine(ShowRoutine());
}

void LogoScreen::OnDestroy() {
    Context().Withdraw<StartupSplash>(this);
    SingletonComponent::OnDestroy();
}

Routine LogoScreen::ShowRoutine() {
    // Leaving this routine, by its end or by being stopped with its object or
    // component (deactivated, destroyed, its scene gone), ends the splash.
    const EndOnExit end{Callback<>::Bind(*this, &LogoScreen::EndSplash)};
    co_await NextFrame{};
    co_await WaitForSecondsRealtime(showTime);
}

void LogoScreen::EndSplash() {
    if (ended) return;
    ended = true;
    Object().SetActive(false);
    deactivateAction.Invoke();
    deactivateAction.Clear();
}

}  // namespace Quorvel::Standard
