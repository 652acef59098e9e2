#pragma once
// A running scene with a physics world stepped by the frame loop at the fixed
// 0.02 s physics step, helpers to build bodies and colliders, and a component
// that records the trigger callbacks its object receives.

#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "tests/common/SceneFixture.h"

namespace Testing {

/// Records "enter Other", "stay Other", "exit Other" (Other: the other collider's object).
class TriggerRecorder : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "TestTriggerRecorder";
    void OnTriggerEnter(Engine::Collider& other) override { Record("enter", other); }
    void OnTriggerStay(Engine::Collider& other) override { Record("stay", other); }
    void OnTriggerExit(Engine::Collider& other) override { Record("exit", other); }

    int Count(std::string_view kind) const {
        int n = 0;
        for (const std::string& e : events) n += e.starts_with(kind) ? 1 : 0;
        return n;
    }
    std::vector<std::string> events;

private:
    void Record(const char* kind, Engine::Collider& other);
};

class PhysicsFixture : public SceneFixture {
protected:
    static constexpr float Step = 0.02f;

    PhysicsFixture() { loop.SetPhysics(&world); }

    /// Runs `count` frames of exactly one physics step each.
    void Steps(int count) { Frames(count, Step); }

    /// A static box collider: an object at `position` with a box of `size`.
    Engine::BoxCollider& StaticBox(const std::string& name, const Engine::Vec3& position, const Engine::Vec3& size,
                                   int layer = Engine::Layers::Default);
    /// A dynamic unit-mass body with a box collider of `size`.
    Engine::Rigidbody& DynamicBox(const std::string& name, const Engine::Vec3& position,
                                  const Engine::Vec3& size = Engine::Vec3(1.0f));
    /// A trigger box collider (no body) with a TriggerRecorder on its object.
    Engine::BoxCollider& TriggerBox(const std::string& name, const Engine::Vec3& position, const Engine::Vec3& size);

    Engine::PhysicsWorld world;
    Engine::ProvidedService<Engine::PhysicsWorld> provideWorld{context, world};
};

}  // namespace Testing
