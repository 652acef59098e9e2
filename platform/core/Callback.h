#pragma once
// A single-slot callback: it holds at most one function, assigning replaces
// the one held, and Invoke calls it only when one is set and its target is
// alive.
//
//   Callback<float> onReload;
//   onReload.Set(screen, &PlayScreen::ShowReload);  // weak: does nothing once the screen is destroyed
//   onReload.Set([this](float s) { Show(s); }, Token());  // runs only while this component lives
//   onReload = [&](float s) { seen.push_back(s); };  // a plain function, always run
//   onReload.Invoke(0.5f);
//
// A callback bound to a method of a scene object or component (Bind, or Set
// with a target) holds the target's lifetime token, never the target itself:
// once the target is destroyed Invoke does nothing and logs nothing, which is
// the normal end of such a callback. A plain function may be given an owner
// token the same way. Copies share the function and its target.
//
// Call order: Invoke calls the function at once, on the calling thread, and
// returns when it returns. While it runs, the function may re-assign, reset,
// copy or destroy this very callback: the running function is kept alive until
// it returns and the callback is not touched after it, so a function assigned
// during the call first runs on the next Invoke.

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/Lifetime.h"

namespace Engine {

template <typename... Args>
class Callback {
public:
    using Function = std::function<void(Args...)>;

    Callback() = default;
    Callback(std::nullptr_t) {}

    /// Holds `function` (an empty std::function gives an empty callback); with
    /// `owner` it runs only while that owner is alive.
    template <typename F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Callback> && std::is_invocable_v<F&, Args...>)
    Callback(F&& function, LifetimeToken owner = nullptr) {
        Function held(std::forward<F>(function));
        if (held) slot = std::make_shared<const Slot>(Slot{std::move(held), std::move(owner)});
    }

    /// `method` called on `target`, held weakly through `target.Token()`: the
    /// target (a scene object or component) is never kept alive by the callback.
    template <typename T, typename Method>
        requires std::is_member_function_pointer_v<Method> && std::is_invocable_v<Method, T&, Args...> &&
                 requires(const T& t) {
                     { t.Token() } -> std::convertible_to<const LifetimeToken&>;
                 }
    static Callback Bind(T& target, Method method) {
        T* object = &target;
        return Callback([object, method](Args... args) { std::invoke(method, *object, std::forward<Args>(args)...); },
                        target.Token());
    }

    /// Replaces the function held with `method` of `target` (see Bind).
    template <typename T, typename Method>
        requires std::is_member_function_pointer_v<Method>
    void Set(T& target, Method method) {
        *this = Bind(target, method);
    }
    /// Replaces the function held with `function`, run only while `owner` is alive.
    template <typename F>
        requires std::is_invocable_v<F&, Args...>
    void Set(F&& function, LifetimeToken owner) {
        *this = Callback(std::forward<F>(function), std::move(owner));
    }

    void Reset() { slot.reset(); }

    /// True when Invoke would call a function: one is set and its target or owner is alive.
    explicit operator bool() const { return slot && (!slot->owner || slot->owner->alive); }
    /// True when no function is set. A callback whose target died is not empty, only silent.
    bool Empty() const { return !slot; }

    /// Calls the function once, if one is set and its target or owner is alive.
    void Invoke(Args... args) const {
        if (!*this) return;
        // Held for the call: the function may re-assign or destroy this callback while it runs.
        const std::shared_ptr<const Slot> running = slot;
        running->function(std::forward<Args>(args)...);
    }

private:
    struct Slot {
        Function function;
        LifetimeToken owner;
    };

    std::shared_ptr<const Slot> slot;
};

}  // namespace Engine
