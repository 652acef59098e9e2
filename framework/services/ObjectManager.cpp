/*
 * Static calls look up the active manager and hand over to its instance methods, Take for pulls
 * and PushNow for pushes. Both go through Group, which finds or makes the queue for a name in
 * objectPool. The map named waiting mirrors those queues by object address, so a copy must enter
 * both together and leave both when it is handed out. References to destroyed copies may linger in
 * either and are dropped lazily while pulling. The name is the only link between a copy and its
 * group, so renaming a pulled copy changes where it is parked.
 */
#include "framework/services/ObjectManager.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/ServiceSlot.h"

namespace Quorvel::Standard {

using Engine::Log;
using Engine::Ref;
using Engine::SceneObject;

namespace {

/// The manager of the active context, or nullptr (logged once as `what` dropped).
ObjectManager* Manager(std::string_view what) {
    // Stays null when the slot has no manager to run the lambda with, which is what callers test
    // for.
    ObjectManager* found = nullptr;
    Engine::ServiceSlot<ObjectManager>::Call(what, [&](ObjectManager& manager) { found = &manager; });
    return found;
}

}  // namespace

void ObjectManager::NewTemplate(const SceneObject& original, int reserveNum) {
    if (ObjectManager* manager = Manager("ObjectManager::NewTemplate")) manager->Group(original, original.Name(), reserveNum);
}

void ObjectManager::NewTemplate(const Engine::Template& source, int reserveNum) {
    ObjectManager* manager = Manager("ObjectManager::NewTemplate");
    if (!manager) return;
    if (!source.Root()) {
        Log::Error("ObjectManager::NewTemplate: the template '", source.Name(), "' has no objects");
        return;
    }
    manager->Group(*source.Root(), source.Name(), reserveNum);
}

SceneObject* ObjectManager::Pull(const SceneObject& original) {
    ObjectManager* manager = Manager("ObjectManager::Pull");
    return manager ? manager->Take(original, original.Name()) : nullptr;
}

SceneObject* ObjectManager::Pull(const Engine::Template& source) {
    ObjectManager* manager = Manager("ObjectManager::Pull");
    if (!manager) return nullptr;
    if (!source.Root()) {
        Log::Error("ObjectManager::Pull: the template '", source.Name(), "' has no objects");
        return nullptr;
    }
    return manager->Take(*source.Root(), source.Name());
}

void ObjectManager::Push(SceneObject& instance) {
    if (ObjectManager* manager = Manager("ObjectManager::Push")) manager->PushNow(instance);
}

void ObjectManager::ReservePush(SceneObject& instance, float time, bool useRealTime) {
    if (ObjectManager* manager = Manager("ObjectManager::ReservePush")) {
        // The routine runs on the manager, not on the instance, so deactivating the instance does
        // not decide whether the delay runs out.
        manager->StartRoutine(manager->PushRoutine(Ref<SceneObject>(&instance), time, useRealTime));
    }
}

void ObjectManager::PushList(std::vector<Ref<SceneObject>>& instanceList) {
    ObjectManager* manager = Manager("ObjectManager::PushList");
    if (!manager) return;
    for (const Ref<SceneObject>& entry : instanceList) {
        if (SceneObject* instance = entry.Get()) manager->PushNow(*instance);
    }
    // Refused entries leave the list too, but without a manager the early return keeps the list as
    // it was.
    instanceList.clear();
}

Engine::Routine ObjectManager::PushRoutine(Ref<SceneObject> instance, float time, bool useRealTime) {
    if (useRealTime) {
        co_await Engine::WaitForSecondsRealtime(time);
    } else {
        co_await Engine::WaitForSeconds(time);
    }
    // The reference is resolved only after the wait, because the object may have died during it.
    SceneObject* object = instance.Get();
    if (!object || object->IsDestroying()) {
        Log::Info("ObjectManager: a delayed push skipped an object destroyed in the meantime");
        co_return;
    }
    PushNow(*object);
}

bool ObjectManager::IsWaiting(const SceneObject& object) const {
    const auto found = waiting.find(&object);
    // An entry whose object died (and whose address a new object may now use) does not count.
    return found != waiting.end() && found->second.Get() == &object;
}

void ObjectManager::OnDestroy() {
    SingletonComponent::OnDestroy();
    // The holders die with the manager's object; groups pointing at them must go too.
    objectPool.clear();
    waiting.clear();
}

InstanceSet& ObjectManager::Group(const SceneObject& original, const std::string& name, int reserveNum) {
    // The reserve counts only when a group is made: after a first Pull has made two copies,
    // NewTemplate with 10 adds none.
    if (const auto found = objectPool.find(name); found != objectPool.end()) return found->second;
    InstanceSet& group = objectPool[name];
    SceneObject& holder = Holder(group, name);
    Engine::Scene& scene = *Object().GetScene();
    for (int i = 0; i < reserveNum; ++i) {
        SceneObject& copy = scene.Instantiate(original, &holder.GetTransform());
        copy.SetName(name);
        copy.SetActive(false);
        group.Instaces.emplace_back(&copy);
        waiting[&copy] = Ref<SceneObject>(&copy);
    }
    return group;
}

SceneObject& ObjectManager::Holder(InstanceSet& group, const std::string& name) {
    // A holder that was destroyed is replaced here, so callers must ask again instead of keeping
    // one.
    if (SceneObject* holder = group.Parent.Get(); holder && !holder->IsDestroying()) return *holder;
    SceneObject& holder = Object().GetScene()->CreateObject(name, &GetTransform());
    group.Parent = &holder;
    return holder;
}

SceneObject* ObjectManager::Take(const SceneObject& original, const std::string& name) {
    // With the reserve of 2, three first pulls without a push take both waiting copies and then
    // instantiate a third.
    InstanceSet& group = Group(original, name, 2);
    while (!group.Instaces.empty()) {
        const Ref<SceneObject> entry = std::move(group.Instaces.front());
        group.Instaces.pop_front();
        SceneObject* copy = entry.Get();
        // Skipped entries have already left the queue, so the loop ends even if every waiting copy
        // is gone.
        if (!copy || copy->IsDestroying()) continue;
        waiting.erase(copy);
        copy->SetActive(false);
        return copy;
    }
    // The group ran dry: a good moment to forget copies that were destroyed while they waited.
    std::erase_if(waiting, [](const auto& entry) { return !entry.second; });
    SceneObject& copy = Object().GetScene()->Instantiate(original);
    // Push files by the object's current name, so the copy needs the group's name to come back to
    // this group.
    copy.SetName(name);
    copy.SetActive(false);
    return &copy;
}

void ObjectManager::PushNow(SceneObject& instance) {
    if (instance.IsDestroying()) {
        Log::Warning("ObjectManager::Push: '", instance.Path(), "' is being destroyed; it is not parked");
        return;
    }
    if (instance.GetScene() != Object().GetScene()) {
        Log::Error("ObjectManager::Push: '", instance.Path(), "' is not an object of the manager's scene");
        return;
    }
    // Parking an ancestor of the manager under a holder below that manager would close a loop in
    // the hierarchy.
    if (GetTransform().IsChildOf(instance.GetTransform())) {
        Log::Error("ObjectManager::Push: '", instance.Path(), "' holds the pool itself; it is not parked");
        return;
    }
    if (IsWaiting(instance)) {
        Log::Warning("ObjectManager::Push: '", instance.Path(), "' is already waiting in the pool; pushed once only");
        return;
    }
    // A reserve of 0 keeps a new group from cloning the instance being parked. The checks come
    // first, so a refused object creates no group.
    InstanceSet& group = Group(instance, instance.Name(), 0);
    SceneObject& holder = Holder(group, instance.Name());
    group.Instaces.emplace_back(&instance);
    // Recorded before the move and deactivation, so a repeated push during either already counts
    // as waiting.
    waiting[&instance] = Ref<SceneObject>(&instance);
    instance.GetTransform().SetParent(&holder.GetTransform());
    instance.SetActive(false);
}

}  // namespace Quorvel::Standard
