#pragma once
// Weak references to scene objects and components. A Ref reads as empty once
// its target has been destroyed, so stale references never dangle.

#include <memory>

namespace Engine {

/// Shared flag that a scene object or component clears when it is destroyed.
struct Lifetime {
    bool alive = true;
};
using LifetimeToken = std::shared_ptr<Lifetime>;

/// A reference to a SceneObject or a component. `T` must provide `const LifetimeToken& Token() const`.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }

    void Reset(T* target = nullptr) {
        ptr = target;
        token = target ? target->Token() : nullptr;
    }
    Ref& operator=(T* target) {
        Reset(target);
        return *this;
    }

    /// The target, or nullptr when empty or destroyed.
    [[nodiscard]] T* Get() const { return token && token->alive ? ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* ptr = nullptr;
    LifetimeToken token;
};

}  // namespace Engine
