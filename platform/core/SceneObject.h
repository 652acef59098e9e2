#pragma once
// A scene object: name, tag, layer, own active state, a transform and
// components. Objects in a scene get lifecycle callbacks; objects held by a
// Template (prototypes) never do, they only serve as originals for copies.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Transform.h"

namespace Engine {

class Scene;

class SceneObject {
public:
    explicit SceneObject(std::string name = "Object", Scene* scene = nullptr);
    /// Frees the components without callbacks; scenes run the callbacks before.
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(std::string_view value) const { return tag == value; }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// Activating runs Awake / OnEnable of the components that become active;
    /// deactivating runs OnDisable and ends their routines.
    void SetActive(bool value);

    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }
    /// The scene this object lives in; nullptr for template prototypes.
    Scene* GetScene() const { return scene; }
    /// True once Destroy was called; the object goes at the end of the frame.
    bool IsDestroying() const { return destroying; }
    bool KeepsAcrossLoads() const { return keepAcrossLoads; }
    /// Path from the root, names joined by '/'.
    std::string Path() const;

    /// Adds a component of type T with its defaults; in an active object of a
    /// scene its Awake and OnEnable run inside this call.
    template <typename T>
    T* AddComponent() {
        return static_cast<T*>(AddComponent(TypeOf<T>()));
    }
    Component* AddComponent(const ComponentType& type);

    /// First component that is a T (or derives from T), or nullptr.
    template <typename T>
    [[nodiscard]] T* GetComponent() const {
        for (const auto& c : components) {
            if (!c->destroying) {
                if (T* found = dynamic_cast<T*>(c.get())) return found;
            }
        }
        return nullptr;
    }
    template <typename T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components) {
            if (!c->destroying) {
                if (T* found = dynamic_cast<T*>(c.get())) out.push_back(found);
            }
        }
    }
    /// This object first, then its descendants depth-first; inactive ones only with `includeInactive`.
    template <typename T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (const Transform* child : transform.Children()) {
            if (T* found = child->Object().GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return;
        GetComponents<T>(out);
        for (const Transform* child : transform.Children()) child->Object().GetComponentsInChildren<T>(out, includeInactive);
    }
    /// This object first, then its parents up to the root.
    template <typename T>
    [[nodiscard]] T* GetComponentInParent() const {
        for (const Transform* t = &transform; t; t = t->Parent()) {
            if (T* found = t->Object().GetComponent<T>()) return found;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    const LifetimeToken& Token() const { return lifetime; }

private:
    friend class Transform;
    friend class Scene;

    void OnParentChanged();
    void RefreshPrototypeActivity(bool parentActive);

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroying = false;
    bool keepAcrossLoads = false;
    Scene* scene;
    std::size_t sceneSlot = 0;
    Transform transform;
    std::vector<std::unique_ptr<Component>> components;
    LifetimeToken lifetime = std::make_shared<Lifetime>();
};

template <typename T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return owner->GetComponentInParent<T>();
}

}  // namespace Engine
