#pragma once
// One slot per manager type in each engine context, written once for every
// manager (as a service locator is): Set, Reset, HasValue, Get. The static
// entry point of a manager (its Instance) reads the slot of the active
// context; Call runs an action on it, and with no instance does nothing and
// logs once (again after an instance has come and gone).

#include <string_view>
#include <typeinfo>

#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"

namespace Engine {

template <typename T>
class ServiceSlot {
public:
    /// Fills `context`'s slot with `service`; refused (false, nothing changed)
    /// when it already holds another.
    static bool Set(EngineContext& context, T& service) {
        T* held = context.Find<T>();
        if (held && held != &service) return false;
        context.Provide<T>(&service);
        ReportedAbsence() = false;
        return true;
    }
    /// Empties `context`'s slot if it holds `service`.
    static void Reset(EngineContext& context, const T& service) { context.Withdraw<T>(&service); }
    [[nodiscard]] static bool HasValue(const EngineContext& context) { return context.Find<T>() != nullptr; }
    [[nodiscard]] static T* Get(const EngineContext& context) { return context.Find<T>(); }

    /// The active context's service, or nullptr (also outside any active context).
    [[nodiscard]] static T* Get() {
        const EngineContext* context = EngineContext::Active();
        return context ? context->Find<T>() : nullptr;
    }

    /// Runs `action(T&)` on the active context's service; with none, does
    /// nothing and logs once that `what` was dropped.
    template <typename F>
    static void Call(std::string_view what, F&& action) {
        if (T* service = Get()) {
            action(*service);
            return;
        }
        if (ReportedAbsence()) return;
        ReportedAbsence() = true;
        Log::Warning(what, " ignored: no ", typeid(T).name(),
                     EngineContext::Active() ? " in the active engine context" : " (no engine context is active)");
    }

private:
    static bool& ReportedAbsence() {
        static bool reported = false;
        return reported;
    }
};

}  // namespace Engine
