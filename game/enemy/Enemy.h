#pragma once
// One runner. It moves its rigid body along a fixed direction every frame
// (gravity does the vertical part), reports its fall once when it drops below
// -0.7, turns at its target when it enters the losing area, dances when the
// stage is lost, and is put back on its feet when it leaves a hole's reach
// before it started to fall.

#include "platform/core/Callback.h"
#include "platform/core/Scene.h"

namespace Engine {
class Rigidbody;
class Animator;
}  // namespace Engine

namespace Game {

class Enemy : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "Enemy";
    /// Heights of the ground conventions: falling below -0.3, fallen below -0.7, gone below -5.
    static constexpr float FallingHeight = -0.3f;
    static constexpr float FallenHeight = -0.7f;
    static constexpr float GoneHeight = -5.0f;

    /// Run speed, units per second; set by the generator at spawn.
    float speed;
    /// Run once, when the fall is reported.
    Engine::Callback<> onEnemyFallen;
    Engine::Rigidbody* body = nullptr;
    Engine::Animator* animator = nullptr;
    float angle = 0.0f;
    Engine::Vec3 direction{0.0f};
    /// Euler angles (degrees) restored by Reset.
    Engine::Vec3 runRotation{0.0f};
    /// Target point; a group member keeps the zero vector.
    Engine::Vec3 playerPosition{0.0f};
    Engine::RoutineHandle runRoutine;

    static void Describe(Engine::FieldList<Enemy>& f);

    void Awake() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    /// Places the enemy at `startPosition`, aims it at `targetPosition` and starts it running.
    void Init(const Engine::Vec3& startPosition, const Engine::Vec3& targetPosition);
    /// Keeps the member's world orientation, moves it under `parent` and starts it running.
    void InitInGroup(Engine::Transform& parent);
    void Play();
    void Dance();
    void Fall();
    /// Puts a not-yet-falling enemy back on the ground and restarts its run.
    void Reset();

    Engine::Routine RunRoutine();
    Engine::Routine FallCheckRoutine();

    /// True once the fall has been reported.
    bool Counted() const { return counted; }

private:
    /// Yaw that turns the forward axis from `from` toward `to` in the ground plane, in (-180, 180].
    static float AimAngle(const Engine::Vec3& from, const Engine::Vec3& to);
    void SetTrigger(const char* trigger);

    bool counted = false;
};

}  // namespace Game
