/*
 * Builds the boxes and bodies that physics tests put in the scene, and turns trigger callbacks
 * into text. A box is static simply because its object gets no Rigidbody, and the trigger helper
 * starts from such a box.
 */
#include "tests/platform/physics/PhysicsFixture.h"

#include "platform/core/SceneObject.h"

namespace Testing {

using namespace Engine;

void TriggerRecorder::Record(const char* kind, Collider& other) {
    // The kind comes first, as in "enter Crate", because Count matches events by their prefix.
    events.push_back(std::string(kind) + " " + other.Object().Name());
}

BoxCollider& PhysicsFixture::StaticBox(const std::string& name, const Vec3& position, const Vec3& size, int layer) {
    SceneObject& object = scene.CreateObject(name);
    object.SetLayer(layer);
    object.GetTransform().SetPosition(position);
    auto* box = object.AddComponent<BoxCollider>();
    box->SetSize(size);
    return *box;
}

Rigidbody& PhysicsFixture::DynamicBox(const std::string& name, const Vec3& position, const Vec3& size) {
    SceneObject& object = scene.CreateObject(name);
    object.GetTransform().SetPosition(position);
    auto* body = object.AddComponent<Rigidbody>();
    object.AddComponent<BoxCollider>()->SetSize(size);
    return *body;
}

BoxCollider& PhysicsFixture::TriggerBox(const std::string& name, const Vec3& position, const Vec3& size) {
    BoxCollider& box = StaticBox(name, position, size);
    box.SetIsTrigger(true);
    // The recorder goes on the collider's own object, whose callbacks it is to hear.
    box.Object().AddComponent<TriggerRecorder>();
    return box;
}

}  // namespace Testing
