/*
 * Builds the ground and the runners that tests of the game place in a scene or a template, setting
 * their layer, tag and components in code.
 */
#include "tests/game/common/StageFixture.h"

#include "game/enemy/Enemy.h"
#include "platform/animation/Animator.h"
#include "platform/core/Layers.h"
#include "platform/physics/Rigidbody.h"

namespace Testing {

using namespace Engine;

BoxCollider& StageFixture::AddGround(const Vec2& centre, const Vec2& size) {
    SceneObject& ground = scene.CreateObject("Ground");
    ground.SetLayer(Layers::Ground);
    BoxCollider* box = ground.AddComponent<BoxCollider>();
    // Centred at -0.5 with a height of 1, the box spans -1 to 0. The y of `centre` and `size` is
    // used as z.
    box->SetCenter({centre.x, -0.5f, centre.y});
    box->SetSize({size.x, 1.0f, size.y});
    return *box;
}

SceneObject& StageFixture::AddRunner(Template& into, const std::string& name, SceneObject* parent) {
    SceneObject& root = into.CreateObject(name, parent);
    root.SetTag("Enemy");
    root.AddComponent<Rigidbody>()->SetConstraints(RigidbodyConstraints::FreezeRotation);
    BoxCollider* box = root.AddComponent<BoxCollider>();
    // Raised by half its height, so the runner's origin lies at its feet.
    box->SetCenter({0.0f, 0.5f, 0.0f});
    box->SetSize({0.6f, 1.0f, 0.6f});
    root.AddComponent<Animator>();
    root.AddComponent<Game::Enemy>();
    return root;
}

}  // namespace Testing
