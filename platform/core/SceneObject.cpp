/*
 * Activity changes take one of two paths: an object with a scene hands them to it, while one
 * without recomputes its flags down its own tree and runs no callbacks.
 */
#include "platform/core/SceneObject.h"

#include "platform/core/Scene.h"

namespace Engine {
SceneObject::SceneObject(std::string objectName, Scene* owner) : name(std::move(objectName)), scene(owner), transform(*this) {}

SceneObject::~SceneObject() {
    // The token is shared and can outlive the object, so it is marked dead before the components
    // are freed.
    lifetime->alive = false;
    components.clear();
}

void SceneObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    OnParentChanged();
}

void SceneObject::OnParentChanged() {
    if (scene) {
        scene->OnActiveChanged(*this);
        return;
    }
    const Transform* parent = transform.Parent();
    RefreshPrototypeActivity(!parent || parent->Object().activeInHierarchy);
}

void SceneObject::RefreshPrototypeActivity(bool parentActive) {
    // Prototypes have no scene: the flag is kept up to date without callbacks.
    activeInHierarchy = parentActive && activeSelf;
    // A child with its own activeSelf off stays inactive even when the parent turns active.
    for (Transform* child : transform.Children()) child->Object().RefreshPrototypeActivity(activeInHierarchy);
}

std::string SceneObject::Path() const {
    std::string path = name;
    for (const Transform* t = transform.Parent(); t; t = t->Parent()) path = t->Object().Name() + "/" + path;
    return path;
}

Component* SceneObject::AddComponent(const ComponentType& type) {
    std::unique_ptr<Component> created = type.Create();
    Component* component = created.get();
    // Must precede OnComponentAdded: Awake may run there, and GetComponent goes through owner.
    component->owner = this;
    components.push_back(std::move(created));
    if (scene) scene->OnComponentAdded(*component);
    return component;
}

}  // namespace Engine
