#pragma once
// A small stage scene for the game's tests: the scene fixture with a physics
// world at its fixed 0.02 s step, and ground and runners built as the content
// builds them. The physics world is made before the scene and goes after it,
// as in a game session.

#include <string>

#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "tests/common/SceneFixture.h"

namespace Testing {

struct PhysicsBeforeScene {
    Engine::PhysicsWorld physics;
};

class StageFixture : protected PhysicsBeforeScene, public SceneFixture {
protected:
    static constexpr float PhysicsStep = 0.02f;

    // The world outlives the fixture's context, so it stays provided to the end.
    StageFixture() {
        context.Provide(&physics);
        loop.SetPhysics(&physics);
    }

    /// A slab of ground on the Ground layer with its top at height 0, `size`
    /// across in x and z around the point (x, z) = `centre`.
    Engine::BoxCollider& AddGround(const Engine::Vec2& centre, const Engine::Vec2& size);

    /// A runner as the content has it, under `parent` in `into`: tagged Enemy,
    /// a body with frozen rotation on a 0.6 x 1 x 0.6 box, an Animator and an Enemy.
    static Engine::SceneObject& AddRunner(Engine::Template& into, const std::string& name,
                                          Engine::SceneObject* parent = nullptr);
};

}  // namespace Testing
