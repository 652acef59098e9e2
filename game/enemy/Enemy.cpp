/*
 * Drives a runner with two routines: one moves it every frame until it has fallen, the other looks
 * about once a second whether it is deep enough to switch off. Init and InitInGroup set the
 * heading and then start both through Play. The run follows `direction`, which is taken from the
 * rotation, so a turn has to refresh it afterwards. `counted` outlives a restart of the run, which
 * keeps the fall to one report.
 */
#include "game/enemy/Enemy.h"

#include <cmath>

#include "framework/services/SoundManager.h"
#include "framework/util/BehaviourExtensions.h"
#include "framework/util/TimeExtensions.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace Game {

using namespace Engine;
using Quorvel::Standard::BehaviourExtensions;

void Enemy::Describe(FieldList<Enemy>& f) { f.Field("speed", &Enemy::speed, 2.0f).Range(0.1f, 20.0f); }

void Enemy::Awake() {
    body = GetComponent<Rigidbody>();
    animator = GetComponent<Animator>();
    if (!body) Log::Error("Enemy on '", Object().Path(), "' has no rigid body");
}

float Enemy::AimAngle(const Vec3& from, const Vec3& to) {
    // atan2 measures from the x axis towards z, while yaw starts at z and grows towards x, hence
    // 90 minus the angle. A target straight along +z gives 90 - 90 = 0, one along +x gives 90.
    // Towards equal negative x and z, atan2 gives -135, so the sum is 225 and wraps to -135.
    float result = 90.0f + (-Rad2Deg) * std::atan2(to.z - from.z, to.x - from.x);
    if (result > 180.0f) result -= 360.0f;
    return result;
}

void Enemy::SetTrigger(const char* trigger) {
    if (animator) animator->SetTrigger(trigger);
}

void Enemy::Init(const Vec3& startPosition, const Vec3& targetPosition) {
    Transform& self = GetTransform();
    self.SetPosition(startPosition);
    playerPosition = targetPosition;
    angle = AimAngle(self.Position(), playerPosition);
    self.SetRotation(EulerToQuat({0.0f, angle, 0.0f}));
    // Read only after the rotation is set, since Forward follows from it.
    direction = self.Forward();
    runRotation = self.EulerAngles();
    Play();
}

// `playerPosition` is left at zero, so a group member that enters the losing area turns towards
// the world origin.
void Enemy::InitInGroup(Transform& parent) {
    Transform& self = GetTransform();
    runRotation = self.EulerAngles();
    self.SetParent(&parent, true);
    direction = self.Forward();
    Play();
}

void Enemy::Play() {
    // Restarting through the handle replaces a run still going, so two loops never move the runner
    // at once.
    BehaviourExtensions::RestartRoutine(*this, runRoutine, RunRoutine());
    StartRoutine(FallCheckRoutine());
}

void Enemy::Dance() {
    // Ends the fall check along with the run, so a dancing runner is neither moved nor switched
    // off.
    StopAllRoutines();
    SetTrigger("Dance");
}

void Enemy::Fall() { SetTrigger("Falling"); }

Routine Enemy::RunRoutine() {
    co_await NextFrame{};
    Transform& self = GetTransform();
    while (true) {
        // The transform holds the body's pose (each step writes it back): one
        // write moves both, and the body takes it in at the next step.
        if (body) self.SetPosition(self.Position() + direction * speed * Time::DeltaTime());
        const float height = self.Position().y;
        // Between -0.3 and -0.7 the trigger is set again each frame and the run goes on; at -0.8,
        // for example, the block below ends it as well.
        if (height < FallingHeight) Fall();
        if (height < FallenHeight) {
            if (BoxCollider* box = GetComponent<BoxCollider>()) box->SetEnabled(false);
            if (!counted) {
                // Set before the callback runs, so nothing the callback sets off can report this
                // fall again.
                counted = true;
                Quorvel::Standard::SoundManager::PlayOneShot(Quorvel::Standard::SoundType::Wall);
                onEnemyFallen.Invoke();
            }
            co_return;
        }
        co_await NextFrame{};
    }
}

Routine Enemy::FallCheckRoutine() {
    while (true) {
        co_await Quorvel::Standard::TimeExtensions::WaitSeconds(1.0f);
        if (GetTransform().Position().y < GoneHeight) {
            Object().SetActive(false);
            co_return;
        }
    }
}

void Enemy::OnTriggerEnter(Collider& other) {
    if (!other.Object().CompareTag("LoseArea")) return;
    Transform& self = GetTransform();
    angle = AimAngle(self.Position(), playerPosition);
    const Vec3 euler = self.EulerAngles();
    // Only the yaw changes; pitch and roll stay as they are. The body gets the same rotation at
    // once, and the run takes up the new direction on its next pass.
    self.SetRotation(EulerToQuat({euler.x, angle, euler.z}));
    if (body) body->SetRotation(self.Rotation());
    direction = self.Forward();
}

void Enemy::Reset() {
    Transform& self = GetTransform();
    if (self.Position().y < FallingHeight) return;
    animator = GetComponent<Animator>();
    if (animator) animator->SetTrigger("Run");
    body = GetComponent<Rigidbody>();
    // Clears the speed gained while dropping, which would otherwise carry on after the runner is
    // back at height 0.
    if (body) body->SetVelocity(Vec3(0.0f));
    const Vec3 position = self.Position();
    self.SetRotation(EulerToQuat(runRotation));
    self.SetPosition({position.x, 0.0f, position.z});
    if (body) {
        body->SetPosition(self.Position());
        body->SetRotation(self.Rotation());
    }
    BehaviourExtensions::RestartRoutine(*this, runRoutine, RunRoutine());
}

}  // namespace Game
