#pragma once
// Base of a component of which each engine context holds at most one (a
// framework manager). The first to awake fills its context's ServiceSlot<T>
// and is T::Instance(); a second copy in the same context logs and deactivates
// its own object; the slot is emptied when its holder is destroyed. A derived
// class that overrides Awake or OnDestroy calls these first.

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/ServiceSlot.h"

namespace Engine {

template <typename T>
class SingletonComponent : public Component {
public:
    /// The instance in the active context, or nullptr.
    [[nodiscard]] static T* Instance() { return ServiceSlot<T>::Get(); }

    void Awake() override {
        T& self = static_cast<T&>(*this);
        EngineContext& context = Object().GetScene()->Context();
        if (ServiceSlot<T>::Set(context, self)) return;
        Log::Warning(Type().Name(), " on '", Object().Path(), "': '", ServiceSlot<T>::Get(context)->Object().Path(),
                     "' is already the instance; this copy deactivates its object");
        Object().SetActive(false);
    }

    void OnDestroy() override {
        if (Scene* scene = Object().GetScene()) ServiceSlot<T>::Reset(scene->Context(), static_cast<T&>(*this));
    }
};

}  // namespace Engine
