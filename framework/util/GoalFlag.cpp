#include "framework/util/GoalFlag.h"

#include "platform/core/Log.h"
#include "platform/core/RefField.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace Quorvel::Standard {

using Engine::Rigidbody;
using Engine::Vec3;

namespace {

void Freeze(Rigidbody& body, const Vec3& localPosition) {
    // Stopped first: a body made dynamic again must not carry the old flight's speed.
    body.SetVelocity(Vec3(0.0f));
    body.SetAngularVelocity(Vec3(0.0f));
    body.SetIsKinematic(true);
    body.GetTransform().SetLocalPositionAndRotation(localPosition, Engine::IdentityQuat());
}

void Blow(Rigidbody& body, const Vec3& centre) {
    body.SetIsKinematic(false);
    body.AddExplosionForce(GoalFlag::ExplosionForce, centre, GoalFlag::ExplosionRadius);
}

}  // namespace

void GoalFlag::Describe(Engine::FieldList<GoalFlag>& f) {
    f.Field("blockParent", &GoalFlag::blockParent);
    f.Field("pillars", &GoalFlag::pillars);
}

void GoalFlag::Awake() {
    blocks.clear();
    blockInitPositions.clear();
    pillarInitPositions.clear();
    if (Engine::SceneObject* parent = blockParent.Get()) {
        std::vector<Rigidbody*> found;
        parent->GetComponentsInChildren<Rigidbody>(found);
        for (Rigidbody* body : found) {
            blocks.emplace_back(body);
            blockInitPositions.push_back(body->GetTransform().LocalPosition());
        }
    } else {
        Engine::Log::Warning("GoalFlag on '", Object().Path(), "' has no blockParent; it has no blocks");
    }
    for (const Engine::Ref<Rigidbody>& pillar : pillars) {
        pillarInitPositions.push_back(pillar ? pillar->GetTransform().LocalPosition() : Vec3(0.0f));
    }
    Engine::Log::Info("GoalFlag");
}

void GoalFlag::Init() {
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (Rigidbody* block = blocks[i].Get()) Freeze(*block, blockInitPositions[i]);
    }
    for (std::size_t i = 0; i < pillars.size() && i < pillarInitPositions.size(); ++i) {
        if (Rigidbody* pillar = pillars[i].Get()) Freeze(*pillar, pillarInitPositions[i]);
    }
}

void GoalFlag::Touch() {
    const Vec3 centre = GetTransform().Position() + ExplosionOffset;
    for (const Engine::Ref<Rigidbody>& block : blocks) {
        if (Rigidbody* body = block.Get()) Blow(*body, centre);
    }
    for (const Engine::Ref<Rigidbody>& pillar : pillars) {
        if (Rigidbody* body = pillar.Get()) Blow(*body, centre);
    }
}

}  // namespace Quorvel::Standard
