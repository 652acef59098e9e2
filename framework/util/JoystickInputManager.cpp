/*
 * Turns the held pointer into a direction and a force on each Update; the static getters then read
 * the values stored in the one instance, or zero when there is none. The press frame fixes the
 * centre, and later frames measure the drag against it. The radius is measured before the force,
 * which divides by it.
 */
#include "framework/util/JoystickInputManager.h"

#include <algorithm>
#include <string>

#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/graphics/Screen.h"
#include "platform/input/Input.h"

namespace Quorvel::Standard {

using Engine::Vec3;

namespace {
/// Shorter drags than this many pixels have no direction.
constexpr float DeadLength = 1e-4f;
}  // namespace

void JoystickInputManager::Describe(Engine::FieldList<JoystickInputManager>& f) {
    f.Field("radius", &JoystickInputManager::radius, 200.0f);
}

Vec3 JoystickInputManager::Direction() {
    const JoystickInputManager* instance = Instance();
    return instance ? instance->direction : Vec3(0.0f);
}

float JoystickInputManager::Force() {
    const JoystickInputManager* instance = Instance();
    return instance ? instance->force : 0.0f;
}

void JoystickInputManager::Awake() {
    SingletonComponent::Awake();
    MeasureRadius();
}

void JoystickInputManager::Update() {
    const Engine::Input* input = Context().Find<Engine::Input>();
    // Only direction and force are cleared here; touchCenter and toVector keep their last values
    // after a release.
    if (!input || !input->PointerHeld()) {
        direction = Vec3(0.0f);
        force = 0.0f;
        return;
    }
    const Vec3 pointer(input->PointerPosition(), 0.0f);
    // Must precede the subtraction, or the press frame would measure from the previous press.
    if (input->PointerDown()) touchCenter = pointer;
    MeasureRadius();
    toVector = pointer - touchCenter;
    const float distance = glm::length(toVector);
    // On the press frame the pointer sits on the centre: no direction rather than a NaN one.
    direction = distance < DeadLength ? Vec3(0.0f) : toVector / distance;
    // With radius 200 on a screen 1000 wide, fixedRadius is 200: a drag of 50 gives 0.25 and one
    // of 300 is clamped to 1.
    force = fixedRadius > 0.0f ? std::clamp(distance / fixedRadius, 0.0f, 1.0f) : 0.0f;
}

void JoystickInputManager::MeasureRadius() {
    const Engine::Screen* screen = Context().Find<Engine::Screen>();
    fixedRadius = screen ? radius * static_cast<float>(screen->Width()) * 0.001f : 0.0f;
    // This runs on every held frame, so the flag, never reset, limits the warning to one per
    // component.
    if (fixedRadius > 0.0f || reportedNoRadius) return;
    reportedNoRadius = true;
    Engine::Log::Warning("JoystickInputManager on '", Object().Path(), "': ",
                         screen ? "radius " + std::to_string(radius) + " on a screen " + std::to_string(screen->Width()) + " wide"
                                : std::string("no screen"),
                         " gives no deflection radius; the force stays 0");
}

}  // namespace Quorvel::Standard
