#pragma once
// Base of every component. A component lives on one SceneObject and receives
// the lifecycle callbacks of the scene it is in:
//
//   Awake      once, when the object is first active (inside the create call)
//   OnEnable   each time it becomes active and enabled
//   Start      once, at the first frame after it became active and enabled
//   FixedUpdate / Update / LateUpdate   per physics step / per frame / after the frame
//   OnTriggerEnter / Stay / Exit        trigger contacts (delivered by physics)
//   OnDisable  each time it stops being active and enabled
//   OnDestroy  once, when destroyed, if Awake ran
//
// Components declare `static constexpr std::string_view TypeName` (their name
// in content) and may declare `static void Describe(FieldList<T>&)`,
// `static void Operations(OperationList<T>&)` (see Operations.h) and
// `static constexpr bool AwakesFirst` (see ComponentType::AwakesFirst).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ComponentType.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Routine.h"

namespace Engine {

class EngineContext;
class SceneObject;
class Transform;
class Scene;
class Collider;

class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *owner; }
    Transform& GetTransform() const;
    const std::string& Name() const;
    const ComponentType& Type() const { return *type; }
    /// The engine context of the scene this component is in (its physics
    /// world, input, screen ...). Asserts that it is in a scene.
    EngineContext& Context() const;

    bool Enabled() const { return enabled; }
    /// Enabling or disabling calls OnEnable / OnDisable when the object is active.
    /// Routines keep running; only deactivating the object ends them.
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;

    template <typename T> [[nodiscard]] T* GetComponent() const;
    template <typename T> [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> [[nodiscard]] T* GetComponentInParent() const;

    /// Starts a routine owned by this component (see Routine.h). When `store`
    /// is given the handle is written there before the routine's body runs.
    RoutineHandle StartRoutine(Routine routine, RoutineHandle* store = nullptr);
    /// Stops a routine of this component; an ended or empty handle does nothing.
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();
    std::size_t RoutineCount() const { return routines.size(); }

    const LifetimeToken& Token() const { return lifetime; }

    // Lifecycle callbacks; see the table above.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class ComponentType;
    friend class SceneObject;
    friend class Scene;
    friend class RoutineScheduler;

    SceneObject* owner = nullptr;
    const ComponentType* type = nullptr;
    LifetimeToken lifetime = std::make_shared<Lifetime>();
    std::vector<RoutinePtr> routines;
    bool enabled = true;
    bool awakened = false;
    bool enableCalled = false;
    bool started = false;
    bool startQueued = false;
    bool destroying = false;
    // Slots in the scene's callback lists; -1 when not listed.
    std::ptrdiff_t updateSlot = -1;
    std::ptrdiff_t lateSlot = -1;
    std::ptrdiff_t fixedSlot = -1;
    std::ptrdiff_t startSlot = -1;
};

/// The description of component class T, created and registered on first use.
template <typename T>
const ComponentType& TypeOf() {
    static_assert(std::is_base_of_v<Component, T>, "TypeOf needs a component class");
    static const ComponentType& type = [] () -> const ComponentType& {
        static ComponentType t;
        t.name = std::string(T::TypeName);
        t.construct = [] () -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        t.downcast = [](Component* c) -> void* { return static_cast<T*>(c); };
        if constexpr (Described<T>) t.fields = FieldsOf<T>();
        if constexpr (HasOperations<T>) t.operations = OperationsOf<T>();
        t.hasUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        t.hasLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
        t.hasFixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
        if constexpr (requires { T::AwakesFirst; }) t.awakesFirst = T::AwakesFirst;
        ComponentTypes::Add(t);
        return t;
    }();
    return type;
}

/// Makes T known to content loading by its TypeName.
template <typename T>
void RegisterComponent() {
    (void)TypeOf<T>();
}

}  // namespace Engine
