/*
 * Shake stores the rest position and restarts ShakeRoutine, which places the object relative to it
 * each frame; the shaking flag tells Shake and OnDisable that the current position is a displaced
 * one.
 */
#include "game/player/CameraShake.h"

#include "framework/util/BehaviourExtensions.h"
#include "platform/core/Time.h"

namespace Game {

using namespace Engine;

void CameraShake::Describe(FieldList<CameraShake>& f) {
    f.Field("duration", &CameraShake::duration, 0.2f).Range(0.01f, 5.0f);
    f.Field("amplitude", &CameraShake::amplitude, 0.12f).Range(0.0f, 5.0f);
}

void CameraShake::Shake() {
    // Taking the position again in mid-shake would store an offset as the rest place.
    if (!shaking) rest = GetTransform().LocalPosition();
    shaking = true;
    Quorvel::Standard::BehaviourExtensions::RestartRoutine(*this, routine, ShakeRoutine());
}

Routine CameraShake::ShakeRoutine() {
    Transform& self = GetTransform();
    for (float elapsed = 0.0f; elapsed < duration; elapsed += Time::DeltaTime()) {
        // With duration 0.2 and amplitude 0.12, reach is 0.06 after 0.1 seconds.
        const float reach = amplitude * (1.0f - elapsed / duration);
        // Along the object's own right and up axes, in its parent's space.
        const Vec3 offset = self.LocalRotation() * Vec3(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), 0.0f);
        self.SetLocalPosition(rest + offset * reach);
        co_await NextFrame{};
    }
    self.SetLocalPosition(rest);
    shaking = false;
}

void CameraShake::OnDisable() {
    if (!shaking) return;
    GetTransform().SetLocalPosition(rest);
    shaking = false;
}

}  // namespace Game
