#pragma once
// The player: aims with the pointer (a preview hole that grows while the
// pointer is held), fires on release, moves the one current hole to where the
// bullet lands while the previous hole closes, waits out the reload, shows a
// warning marker while enemies are near, and dies when an enemy reaches it
// (shaking the main camera when it carries a CameraShake).

#include <array>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/Scene.h"

namespace Engine {
class Animator;
class Collider;
}  // namespace Engine

namespace Game {

class PreviewBullets;

class PlayerCtrl : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "PlayerCtrl";
    /// Largest preview scale; growth past 3.0 snaps to it.
    static constexpr float MaxHoleScale = 3.2f;
    /// Bullet speed, units per second.
    static constexpr float BulletSpeed = 50.0f;
    /// Opening and closing speed of holes, scale units per second.
    static constexpr float HoleAnimationSpeed = 10.0f;
    /// Reach of the aim ray, units.
    static constexpr float AimDistance = 200.0f;

    Engine::Ref<Engine::SceneObject> previewHole;
    Engine::Ref<Engine::SceneObject> holeParents;
    Engine::TemplateRef bulletTemplate;
    Engine::Ref<Engine::SceneObject> previousHole;
    Engine::Ref<Engine::SceneObject> bulletStartPoint;
    Engine::Ref<PreviewBullets> previewBullets;
    Engine::Ref<Engine::SceneObject> warning;
    /// Growth of the preview's x and z scale while held, scale units per second.
    float holeIncreaseRatio;
    /// Radius of the enemy scan for the warning marker, units.
    float detectRadius;

    /// Run when an enemy touches the player.
    Engine::Callback<> onDeath;
    /// Receives the reload time of each shot, seconds.
    Engine::Callback<float> onReload;
    bool canShoot = false;
    Engine::Animator* animator = nullptr;
    float angle = 0.0f;
    Engine::Vec3 holeScale{1.0f};
    bool isReloading = false;
    bool isAiming = false;
    bool isDead = false;

    static void Describe(Engine::FieldList<PlayerCtrl>& f);

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    /// Deactivation and destruction stop the flights: their bullets go too.
    void OnDisable() override;

    /// Stops the warning scan, the bullet flights and the hole scaling, hides
    /// the warning and removes every bullet still in flight.
    void StopAll();
    void Dance();
    /// Ends the reload (unless dead): the player may aim again.
    void EndReload();
    /// Reload time of a shot of preview scale `scale`: 0.75 x scale, at least 0.5.
    static float ReloadTime(float scale);

    Engine::Routine WarningRoutine();
    /// One shot: flies its own bullet to `targetPosition`; on landing the
    /// previous hole closes from `previousHoleScale` and the current hole opens
    /// to `targetScale` at `holePosition`. Shots may overlap: each keeps its
    /// own bullet and landing values.
    Engine::Routine ShootRoutine(Engine::Vec3 targetPosition, float targetScale, Engine::Vec3 holePosition,
                                 float previousHoleScale);
    /// Opens `holeParent` at `holePosition` (`increaseScale` true) or closes
    /// the previous hole (false; `holeParent` and `holePosition` unused).
    Engine::Routine ScaleHoleRoutine(Engine::Ref<Engine::SceneObject> holeParent, float targetScale, bool increaseScale,
                                     Engine::Vec3 holePosition);

private:
    bool AimAtGround(Engine::Vec3& hit) const;
    void Release(const Engine::Vec3& hit);
    void SetTrigger(const char* trigger);
    /// Destroys every bullet still in flight.
    void DestroyBullets();

    std::array<Engine::Collider*, 64> nearby{};
    /// Bullets in flight, oldest first; a bullet leaves the list when it lands.
    std::vector<Engine::Ref<Engine::SceneObject>> bullets;
    /// The latest landing's opening and closing: a newer landing takes over
    /// both holes, so an older scaling must not finish after it.
    Engine::RoutineHandle openingRoutine;
    Engine::RoutineHandle closingRoutine;
};

}  // namespace Game
