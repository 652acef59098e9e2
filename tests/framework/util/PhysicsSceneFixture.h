#pragma once
// A running scene with a physics world stepped by the frame loop and a
// 1000 x 1600 pixel screen, for the gameplay helpers that query physics or
// read the screen, and a helper for static boxes on a layer.

#include <string>

#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"
#include "platform/graphics/Screen.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "tests/common/SceneFixture.h"

namespace Testing {

class PhysicsSceneFixture : public SceneFixture {
protected:
    static constexpr float Step = 0.02f;

    PhysicsSceneFixture() { loop.SetPhysics(&world); }

    /// Runs `count` frames of exactly one physics step each.
    void Steps(int count) { Frames(count, Step); }

    /// A static box collider of `size` at `position` on `layer`.
    Engine::BoxCollider& StaticBox(const std::string& name, const Engine::Vec3& position, const Engine::Vec3& size,
                                   int layer = Engine::Layers::Obstacles) {
        Engine::SceneObject& object = scene.CreateObject(name);
        object.SetLayer(layer);
        object.GetTransform().SetPosition(position);
        auto* box = object.AddComponent<Engine::BoxCollider>();
        box->SetSize(size);
        return *box;
    }

    Engine::PhysicsWorld world;
    Engine::ProvidedService<Engine::PhysicsWorld> provideWorld{context, world};
    Engine::Screen screen{1000, 1600};
    Engine::ProvidedService<Engine::Screen> provideScreen{context, screen};
};

}  // namespace Testing
