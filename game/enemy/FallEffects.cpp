/*
 * Watches the Enemy beside it once a frame, after the routines have run, and starts two effects
 * from what it sees. Height alone starts the tumble, while the pop waits for the counted fall.
 * Each has a flag that is set once and not cleared here.
 */
#include "game/enemy/FallEffects.h"

#include <cmath>
#include <cstdint>

#include "game/enemy/Enemy.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/draw/Figure.h"

namespace Game {

using namespace Engine;

void FallEffects::Describe(FieldList<FallEffects>& f) {
    f.Field("minSpinSpeed", &FallEffects::minSpinSpeed, 180.0f).Range(0.0f, 3600.0f);
    f.Field("maxSpinSpeed", &FallEffects::maxSpinSpeed, 540.0f).Range(0.0f, 3600.0f);
    f.Field("popTemplate", &FallEffects::popTemplate);
}

void FallEffects::Awake() {
    // Each runner tumbles its own way.
    static std::uint64_t runners = 0;
    // The counter is shared by all runners, so each one woken gets the next seed and its tumble
    // depends on the order of waking.
    random.Seed(0x7B1Eu + runners++);
    enemy = GetComponent<Enemy>();
    figure = GetComponent<Figure>();
    if (!enemy) Log::Error("FallEffects on '", Object().Path(), "' has no Enemy beside it");
}

void FallEffects::LateUpdate() {
    if (!enemy) return;
    if (!tumbling && GetTransform().Position().y < Enemy::FallingHeight) StartTumble();
    if (tumbling && figure) {
        // Keeps the angle within one turn: 350 plus a step of 27 becomes 17. A negative speed
        // keeps it between -360 and 0.
        spinAngle = std::fmod(spinAngle + spinSpeed * Time::DeltaTime(), 360.0f);
        figure->spin = AngleAxis(spinAngle, spinAxis);
    }
    if (!popped && enemy->Counted()) Pop();
}

void FallEffects::StartTumble() {
    tumbling = true;
    const float heading = random.Range(0.0f, 360.0f) * Deg2Rad;
    // Cosine and sine of one angle give an axis of length 1 with no vertical part.
    spinAxis = Vec3(std::cos(heading), 0.0f, std::sin(heading));
    spinSpeed = random.Range(minSpinSpeed, maxSpinSpeed);
    if (random.Value() < 0.5f) spinSpeed = -spinSpeed;
}

void FallEffects::Pop() {
    // Set before the early returns, so an empty template is logged once and not every frame.
    popped = true;
    if (!popTemplate) return;
    if (!popTemplate->Root()) {
        Log::Error("FallEffects on '", Object().Path(), "': pop template '", popTemplate->Name(), "' is empty");
        return;
    }
    const Vec3 position = GetTransform().Position();
    // The runner is already below -0.7 when its fall is counted, so the pop takes its x and z but
    // height 0.
    Object().GetScene()->Instantiate(*popTemplate, Vec3(position.x, 0.0f, position.z), IdentityQuat());
}

}  // namespace Game
