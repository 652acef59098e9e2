/*
 * Connects a component to its object's scene: context lookup, enable changes and routine starts
 * are passed on to the scene, while stopping goes to the scheduler recorded in each routine. The
 * owner may be unset, and several methods check for that before using it.
 */
#include "platform/core/Component.h"

#include "platform/core/Assert.h"
#include "platform/core/Log.h"
#include "platform/core/RoutineCore.h"
#include "platform/core/Scene.h"

namespace Engine {

Component::~Component() {
    // Cleared before the routines stop, so a Callback bound to this component is already silent if
    // one is invoked meanwhile.
    lifetime->alive = false;
    if (!routines.empty()) StopAllRoutines();
}

Transform& Component::GetTransform() const { return owner->GetTransform(); }

const std::string& Component::Name() const { return owner->Name(); }

EngineContext& Component::Context() const {
    Scene* scene = owner ? owner->GetScene() : nullptr;
    ENGINE_ASSERT(scene != nullptr, Type().Name() + " is in no scene, so it has no engine context");
    return scene->Context();
}

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    if (owner && owner->GetScene()) owner->GetScene()->OnEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const { return enabled && owner && owner->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine, RoutineHandle* store) {
    Scene* scene = owner ? owner->GetScene() : nullptr;
    if (!scene) {
        Log::Error("routine not started: ", type ? type->Name() : std::string("a component"),
                   " is not in a running scene");
        // An older handle must not stay in the caller's variable as if this start had worked.
        if (store) store->Reset();
        return {};
    }
    return scene->Routines().Start(*this, std::move(routine), store);
}

void Component::StopRoutine(const RoutineHandle& handle) {
    RoutineCore* core = handle.Core().Get();
    if (!core || core->done) return;
    if (core->owner != this) {
        Log::Warning("StopRoutine on ", Type().Name(), " '", Object().Path(), "' ignored: the routine belongs to another component");
        return;
    }
    core->scheduler->Stop(*core);
}

void Component::StopAllRoutines() {
    // Iterates over a copy, so the loop stays valid if stopping a routine changes the list.
    const std::vector<RoutinePtr> running = routines;
    for (const RoutinePtr& core : running) {
        if (!core->done) core->scheduler->Stop(*core.Get());
    }
}

}  // namespace Engine
