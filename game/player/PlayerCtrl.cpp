/*
 * Turns press, hold and release on the ground into a shot that opens a hole. While the pointer is
 * held, Update grows holeScale and aims; Release fixes size and target and starts ShootRoutine,
 * whose landing starts two ScaleHoleRoutine runs, one shrinking the old hole and one growing the
 * new. Release also sets isReloading, which blocks Update until EndReload is called.
 * WarningRoutine runs independently from Awake on. Bullets in flight are listed in bullets so that
 * StopAll and OnDisable can destroy them.
 */
#include "game/player/PlayerCtrl.h"

#include <cmath>

#include "framework/services/SoundManager.h"
#include "framework/util/BehaviourExtensions.h"
#include "framework/util/TimeExtensions.h"
#include "game/player/Bullet.h"
#include "game/player/CameraShake.h"
#include "game/player/PreviewBullets.h"
#include "platform/animation/Animator.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/view/Camera.h"

namespace Game {

using namespace Engine;
using Quorvel::Standard::BehaviourExtensions;

void PlayerCtrl::Describe(FieldList<PlayerCtrl>& f) {
    f.Field("previewHole", &PlayerCtrl::previewHole);
    f.Field("holeParents", &PlayerCtrl::holeParents);
    f.Field("bulletTemplate", &PlayerCtrl::bulletTemplate);
    f.Field("previousHole", &PlayerCtrl::previousHole);
    f.Field("bulletStartPoint", &PlayerCtrl::bulletStartPoint);
    f.Field("previewBullets", &PlayerCtrl::previewBullets);
    f.Field("warning", &PlayerCtrl::warning);
    f.Field("holeIncreaseRatio", &PlayerCtrl::holeIncreaseRatio, 1.0f).Range(0.01f, 20.0f);
    f.Field("detectRadius", &PlayerCtrl::detectRadius, 5.0f).Range(0.0f, 100.0f);
}

float PlayerCtrl::ReloadTime(float scale) {
    // Scale 1 gives 0.75, which is under 1.1 and so becomes 0.5 seconds; scale 2 gives 1.5
    // seconds. The result jumps from 0.5 to 1.1 at a scale of about 1.47.
    const float reload = 0.75f * scale;
    return reload < 1.1f ? 0.5f : reload;
}

void PlayerCtrl::SetTrigger(const char* trigger) {
    if (animator) animator->SetTrigger(trigger);
}

void PlayerCtrl::Awake() {
    animator = GetComponent<Animator>();
    holeScale = Vec3(1.0f);
    canShoot = false;
    isReloading = false;
    if (SceneObject* marker = warning.Get()) marker->SetActive(false);
    StartRoutine(WarningRoutine());
}

bool PlayerCtrl::AimAtGround(Vec3& hit) const {
    const Camera* camera = Camera::MainOf(Context());
    const Input* input = Context().Find<Input>();
    PhysicsWorld* physics = Context().Find<PhysicsWorld>();
    if (!camera || !input || !physics) return false;
    const Ray ray = camera->ScreenPointToRay(input->PointerPosition());
    RaycastHit result;
    // The mask limits the ray to the ground layer, so objects on other layers in front of it do
    // not block aiming. On a miss, hit is left untouched.
    if (!physics->Raycast(ray.origin, ray.direction, result, AimDistance, Layers::Bit(Layers::Ground))) return false;
    hit = result.point;
    return true;
}

void PlayerCtrl::Update() {
    if (!canShoot || isReloading) return;
    const Input* input = Context().Find<Input>();
    if (!input) return;
    SceneObject* preview = previewHole.Get();
    if (input->PointerDown()) {
        if (preview) preview->SetActive(true);
        holeScale = Vec3(1.0f);
        if (preview) preview->GetTransform().SetLocalScale(holeScale);
        // Aiming begins only with a press seen here; a pointer already held when shooting becomes
        // possible is ignored until it is pressed again.
        isAiming = true;
    } else if (!isAiming) {
        return;
    }

    Vec3 hit;
    if (input->PointerHeld() && AimAtGround(hit)) {
        // Growth is per second and leaves y at 1. With a ratio of 1 the hole goes from scale 1 to
        // 3 in two seconds, and time spent pointing off the ground adds nothing.
        holeScale += Vec3(holeIncreaseRatio, 0.0f, holeIncreaseRatio) * Time::DeltaTime();
        if (holeScale.x > 3.0f) holeScale = Vec3(MaxHoleScale, 1.0f, MaxHoleScale);
        Transform& self = GetTransform();
        if (preview) {
            // The hole lies 3 units further along z than the pointed spot. Release adds the same 3
            // to the bullet's target and to the hole position, so the three must change together.
            preview->GetTransform().SetPosition({hit.x, 0.0f, hit.z + 3.0f});
            preview->GetTransform().SetLocalScale(holeScale);
            const Vec3 target = preview->GetTransform().Position();
            const Vec3 me = self.Position();
            // Converts the counterclockwise angle from +x into a yaw measured from +z: a target
            // straight along +z gives 90 - 90 = 0, one along +x gives 90 - 0 = 90.
            angle = 90.0f + (-Rad2Deg) * std::atan2(target.z - me.z, target.x - me.x);
            self.SetLocalEulerAngles({16.85f, angle, 0.0f});
            if (PreviewBullets* dots = previewBullets.Get(); dots && bulletStartPoint) {
                const Vec3 muzzle = bulletStartPoint->GetTransform().Position();
                const Vec3 toPreview = target - muzzle;
                // Normalizing a zero vector would give NaN, hence the length check.
                if (glm::length(toPreview) > 0.0f) dots->Show(muzzle, glm::normalize(toPreview));
            }
        }
    }
    if (input->PointerUp() && AimAtGround(hit)) Release(hit);
}

void PlayerCtrl::Release(const Vec3& hit) {
    if (PreviewBullets* dots = previewBullets.Get()) dots->Hide();
    if (SceneObject* preview = previewHole.Get()) preview->SetActive(false);
    SceneObject* hole = holeParents.Get();
    float previousHoleScale = 0.0f;
    if (hole) {
        hole->SetActive(true);
        // The old hole's place and size are taken now, before the landing moves holeParents to the
        // new spot; the closing animation then plays where the old hole was.
        if (SceneObject* previous = previousHole.Get()) previous->GetTransform().SetPosition(hole->GetTransform().Position());
        previousHoleScale = hole->GetTransform().LocalScale().x;
    }
    const Vec3 holePosition(hit.x, -3.12f, hit.z + 3.0f);
    onReload.Invoke(ReloadTime(holeScale.x));
    SetTrigger("Shot");
    Quorvel::Standard::SoundManager::PlayOneShot(Quorvel::Standard::SoundType::Flap);
    StartRoutine(ShootRoutine(hit + Vec3(0.0f, 0.0f, 3.0f), holeScale.x, holePosition, previousHoleScale));
    // Set after onReload has run, so an EndReload made inside that callback would be overwritten;
    // it has to come later.
    isReloading = true;
    isAiming = false;
}

Routine PlayerCtrl::ShootRoutine(Vec3 targetPosition, float targetScale, Vec3 holePosition, float previousHoleScale) {
    if (!bulletTemplate || !bulletTemplate->Root() || !bulletStartPoint) {
        Log::Error("PlayerCtrl on '", Object().Path(), "' cannot shoot: bullet template or muzzle missing");
        co_return;
    }
    Scene& scene = *Object().GetScene();
    const Ref<SceneObject> bullet(
        &scene.Instantiate(*bulletTemplate, bulletStartPoint->GetTransform().Position(), IdentityQuat()));
    bullets.push_back(bullet);
    const Vec3 toTarget = targetPosition - bullet->GetTransform().Position();
    // A target exactly at the muzzle has no direction, so the shot goes straight down.
    const Vec3 direction = glm::length(toTarget) > 0.0f ? glm::normalize(toTarget) : Vec3(0.0f, -1.0f, 0.0f);
    co_await NextFrame{};
    while (true) {
        // The bullet can be destroyed during any wait, for instance by DestroyBullets, so it is
        // looked up again each frame.
        SceneObject* flying = bullet.Get();
        if (!flying) co_return;
        Transform& t = flying->GetTransform();
        t.SetPosition(t.Position() + direction * BulletSpeed * Time::DeltaTime());
        if (t.Position().y <= 0.0f) {
            Quorvel::Standard::SoundManager::PlayOneShot(Quorvel::Standard::SoundType::Slide);
            // The last step may carry the bullet below the ground, so the effect is placed at
            // height 0.
            if (Bullet* shot = flying->GetComponent<Bullet>()) shot->Land({t.Position().x, 0.0f, t.Position().z});
            // Separate handles let both animations run side by side. The closing run works on
            // previousHole and does not use the holeParents and holePosition arguments.
            BehaviourExtensions::RestartRoutine(*this, closingRoutine,
                                                ScaleHoleRoutine(holeParents, previousHoleScale, false, holePosition));
            BehaviourExtensions::RestartRoutine(*this, openingRoutine,
                                                ScaleHoleRoutine(holeParents, targetScale, true, holePosition));
            std::erase(bullets, bullet);
            scene.Destroy(*flying);
            co_return;
        }
        co_await NextFrame{};
    }
}

Routine PlayerCtrl::ScaleHoleRoutine(Ref<SceneObject> holeParent, float targetScale, bool increaseScale,
                                     Vec3 holePosition) {
    const float step = HoleAnimationSpeed;
    if (increaseScale) {
        SceneObject* hole = holeParent.Get();
        if (!hole) co_return;
        hole->SetActive(true);
        if (SceneObject* current = holeParents.Get()) current->GetTransform().SetPosition(holePosition);
        Vec3 startScale(0.0f, 1.5f, 0.0f);
        hole->GetTransform().SetLocalScale(startScale);
        while (true) {
            co_await NextFrame{};
            if (!(hole = holeParent.Get())) co_return;
            startScale += Vec3(step, 0.0f, step) * Time::DeltaTime();
            // A frame's step can overshoot, so the final scale is set to exactly targetScale.
            if (startScale.x >= targetScale) {
                hole->GetTransform().SetLocalScale({targetScale, 1.5f, targetScale});
                co_return;
            }
            hole->GetTransform().SetLocalScale(startScale);
        }
    }
    SceneObject* previous = previousHole.Get();
    if (!previous) co_return;
    previous->SetActive(true);
    // When closing, targetScale is the size to start from, not the one to reach. A value of 0, as
    // when there was no hole object, ends the run after one frame.
    Vec3 startScale(targetScale, 1.5f, targetScale);
    previous->GetTransform().SetLocalScale(startScale);
    while (true) {
        co_await NextFrame{};
        if (!(previous = previousHole.Get())) co_return;
        startScale -= Vec3(step, 0.0f, step) * Time::DeltaTime();
        if (startScale.x <= 0.0f) {
            // Clamped because the last step can go below zero, and a negative scale would mirror
            // the hole.
            startScale = Vec3(0.0f, 1.5f, 0.0f);
            previous->SetActive(false);
            previous->GetTransform().SetLocalScale(startScale);
            co_return;
        }
        previous->GetTransform().SetLocalScale(startScale);
    }
}

Routine PlayerCtrl::WarningRoutine() {
    co_await WaitForSeconds(1.0f);
    while (true) {
        PhysicsWorld* physics = Context().Find<PhysicsWorld>();
        const int count = physics ? physics->OverlapSphere(GetTransform().Position(), detectRadius, nearby) : 0;
        bool enemyNear = false;
        // Only the first count entries of nearby belong to this scan; the loop stops at the first
        // enemy.
        for (int i = 0; i < count && !enemyNear; ++i) enemyNear = nearby[static_cast<std::size_t>(i)]->Object().CompareTag("Enemy");
        if (SceneObject* marker = warning.Get()) marker->SetActive(enemyNear);
        co_await Quorvel::Standard::TimeExtensions::WaitSeconds(0.2f);
    }
}

void PlayerCtrl::OnTriggerEnter(Collider& other) {
    if (isDead || !other.Object().CompareTag("Enemy")) return;
    // Set first so that further enemies touching the player cannot repeat the death, its shake or
    // onDeath.
    isDead = true;
    canShoot = false;
    SetTrigger("Death");
    Transform& self = GetTransform();
    self.SetPosition(self.Position() + Vec3(0.0f, 0.1f, 0.0f));
    if (const Camera* camera = Camera::MainOf(Context())) {
        if (CameraShake* shake = camera->GetComponent<CameraShake>()) shake->Shake();
    }
    onDeath.Invoke();
    if (BoxCollider* box = GetComponent<BoxCollider>()) box->SetEnabled(false);
}

void PlayerCtrl::DestroyBullets() {
    // Bullets live at the top of the scene, not under the stage: with their
    // flights stopped they would hang in the air and outlive the stage.
    for (const Ref<SceneObject>& bullet : bullets) {
        if (SceneObject* flying = bullet.Get(); flying && flying->GetScene()) flying->GetScene()->Destroy(*flying);
    }
    bullets.clear();
}

void PlayerCtrl::StopAll() {
    // Routines stop before the bullets are destroyed, so no flight is left to move one. The marker
    // is hidden by hand because WarningRoutine, started only in Awake, no longer updates it.
    StopAllRoutines();
    if (SceneObject* marker = warning.Get()) marker->SetActive(false);
    DestroyBullets();
}

void PlayerCtrl::OnDisable() { DestroyBullets(); }

void PlayerCtrl::Dance() { SetTrigger("Dance"); }

void PlayerCtrl::EndReload() {
    // A reload that ends after death must not replace the Death animation with Idle.
    if (isDead) return;
    SetTrigger("Idle");
    isReloading = false;
}

}  // namespace Game
