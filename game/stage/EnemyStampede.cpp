/*
 * Sets up a freshly spawned group: lists its members with the generator, turns the root towards
 * the target, then starts the members.
 */
#include "game/stage/EnemyStampede.h"

#include <cmath>

#include "game/enemy/Enemy.h"

namespace Game {

using namespace Engine;

void EnemyStampede::Init(const Vec3& startPosition, const Vec3& targetPosition, Transform& parent,
                         std::vector<Ref<Enemy>>& enemies) {
    std::vector<Enemy*> members;
    Object().GetComponentsInChildren<Enemy>(members);
    // Appended after earlier groups' enemies; the local list keeps just this group for the last
    // step.
    for (Enemy* member : members) enemies.emplace_back(member);

    Transform& self = GetTransform();
    self.SetPosition(startPosition);
    const Vec3 position = self.Position();
    // A target straight along -z gives 270 + 90 = 360, brought to 0 below; one along +x gives 270,
    // brought to -90.
    angle = 270.0f + (-Rad2Deg) * std::atan2(targetPosition.z - position.z, targetPosition.x - position.x);
    if (angle > 180.0f) angle -= 360.0f;
    // A pure yaw: the group's backward axis then points at the target.
    self.SetRotation(EulerToQuat({0.0f, angle, 0.0f}));

    for (Enemy* member : members) member->InitInGroup(parent);
}

}  // namespace Game
