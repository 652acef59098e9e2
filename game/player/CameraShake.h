#pragma once
// Shakes its object (the camera) for a moment: small random offsets along its
// own right and up axes that fade out over `duration`, then it stands exactly
// where it stood before. A shake started during another keeps the first rest
// place. Follows scaled game time.

#include "platform/core/Random.h"
#include "platform/core/Scene.h"

namespace Game {

class CameraShake : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "CameraShake";

    /// Seconds a shake lasts.
    float duration;
    /// Largest offset at the start of a shake, units.
    float amplitude;

    static void Describe(Engine::FieldList<CameraShake>& f);

    /// Starts a shake (or starts it over).
    void Shake();
    [[nodiscard]] bool Shaking() const { return shaking; }
    /// A shake cut short by deactivation still puts the object back.
    void OnDisable() override;

    Engine::Routine ShakeRoutine();

private:
    bool shaking = false;
    Engine::Vec3 rest{0.0f};
    Engine::RoutineHandle routine;
    Engine::Random random{0xCA3u};
};

}  // namespace Game
