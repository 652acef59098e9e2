#pragma once
// The running state of one game: the scene, the physics world, input, the
// screen, the store and the framework's managers, held as services keyed by
// their type. Core knows none of those types: each library stores and finds
// its own, so the context adds no dependency between libraries.
//
// Several contexts may live side by side (two sessions, a test beside a
// headless run). Components reach theirs through their scene
// (`Object().GetScene()->Context()`). Static entry points (Time::DeltaTime(),
// X::Current(), a manager's Instance) act on the *active* context: the one a
// frame step, a content load or an object creation is running in, made active
// for that scope by ActiveContext. Outside every such scope there is none.
//
// Teardown order: services the context owns are destroyed in the reverse order
// they were added, so a service added after another (the scene after the
// physics world after the store) goes first. Services that are only provided
// (owned elsewhere) must outlive the context or withdraw themselves.
//
// Service lookup is by a small integer per type, assigned process-wide on first
// use (a type is code, not running state), so Find<T>() is an index, not a map.
// The game runs on one thread; contexts are not shared across threads.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Assert.h"

namespace Engine {

namespace ContextDetail {
std::size_t NextServiceIndex();
template <typename T>
std::size_t ServiceIndex() {
    static const std::size_t index = NextServiceIndex();
    return index;
}
}  // namespace ContextDetail

class EngineContext {
public:
    EngineContext() = default;
    /// Destroys the owned services, newest first.
    ~EngineContext();
    EngineContext(const EngineContext&) = delete;
    EngineContext& operator=(const EngineContext&) = delete;

    /// The service of type T, or nullptr.
    template <typename T>
    [[nodiscard]] T* Find() const {
        const std::size_t index = ContextDetail::ServiceIndex<T>();
        return index < services.size() ? static_cast<T*>(services[index]) : nullptr;
    }

    /// Makes `service` (owned by the caller) the context's T; nullptr withdraws it.
    template <typename T>
    void Provide(T* service) {
        const std::size_t index = ContextDetail::ServiceIndex<T>();
        ENGINE_ASSERT(!IsOwned(index), "a service the context owns cannot be replaced by one it does not");
        Slot(index) = service;
    }
    /// Withdraws `service` if it is still the context's T and not owned by it.
    template <typename T>
    void Withdraw(const T* service) {
        const std::size_t index = ContextDetail::ServiceIndex<T>();
        if (Find<T>() == service && !IsOwned(index)) Slot(index) = nullptr;
    }

    /// Creates a T owned by the context (destroyed with it, newest first).
    /// Asserts that the context has no T yet.
    template <typename T, typename... Args>
    T& Emplace(Args&&... args) {
        const std::size_t index = ContextDetail::ServiceIndex<T>();
        ENGINE_ASSERT(Find<T>() == nullptr, "the context already has this service");
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = made.get();
        owned.push_back({index, std::unique_ptr<void, void (*)(void*)>(made.release(), [](void* p) {
                             delete static_cast<T*>(p);
                         })});
        Slot(index) = raw;
        return *raw;
    }
    /// The context's T, created with its default constructor if it has none.
    template <typename T>
    T& Ensure() {
        if (T* found = Find<T>()) return *found;
        return Emplace<T>();
    }

    /// The context a frame step or content creation is running in, or nullptr.
    [[nodiscard]] static EngineContext* Active();

private:
    friend class ActiveContext;
    struct Owned {
        std::size_t index;
        std::unique_ptr<void, void (*)(void*)> service;
    };

    void*& Slot(std::size_t index);
    bool IsOwned(std::size_t index) const;

    std::vector<void*> services;
    std::vector<Owned> owned;
};

/// Provides a service owned elsewhere for the lifetime of this object, and
/// withdraws it before the service goes (declare it after the service).
template <typename T>
class ProvidedService {
public:
    ProvidedService(EngineContext& context, T& service) : context(context), service(service) {
        context.Provide<T>(&service);
    }
    ~ProvidedService() { context.Withdraw<T>(&service); }
    ProvidedService(const ProvidedService&) = delete;
    ProvidedService& operator=(const ProvidedService&) = delete;

private:
    EngineContext& context;
    T& service;
};

/// Makes a context active for the lifetime of this object and restores the
/// previously active one (possibly none) afterwards; scopes nest.
class ActiveContext {
public:
    explicit ActiveContext(EngineContext& context);
    ~ActiveContext();
    ActiveContext(const ActiveContext&) = delete;
    ActiveContext& operator=(const ActiveContext&) = delete;

private:
    EngineContext* previous;
};

}  // namespace Engine
