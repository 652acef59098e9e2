/*
 * Spawns the impact effect of a landed shot: an unset template is skipped silently, while one
 * without a root is logged as an error and skipped.
 */
#include "game/player/Bullet.h"

#include "platform/core/Log.h"

namespace Game {

using namespace Engine;

void Bullet::Describe(FieldList<Bullet>& f) { f.Field("impactTemplate", &Bullet::impactTemplate); }

void Bullet::Land(const Vec3& point) {
    if (!impactTemplate) return;
    if (!impactTemplate->Root()) {
        Log::Error("Bullet on '", Object().Path(), "': impact template '", impactTemplate->Name(), "' is empty");
        return;
    }
    Object().GetScene()->Instantiate(*impactTemplate, point, IdentityQuat());
}

}  // namespace Game
