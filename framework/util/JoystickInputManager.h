#pragma once
// A floating virtual joystick read from the primary pointer (the first touch
// or the left mouse button): where a press begins is the stick's centre, and
// dragging away from it gives a unit direction and a deflection of 0 to 1
// that reaches 1 at `radius` thousandths of the screen width. Released, both
// are zero. Positions are screen pixels.
//
// One instance per engine context, reachable through Instance(); a second
// copy deactivates its own object. The full-deflection radius follows the
// screen's current width, so it stays right when the window is resized.

#include <string_view>

#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "platform/core/SingletonComponent.h"

namespace Quorvel::Standard {

class JoystickInputManager final : public Engine::SingletonComponent<JoystickInputManager> {
public:
    static constexpr std::string_view TypeName = "JoystickInputManager";
    static void Describe(Engine::FieldList<JoystickInputManager>& f);

    /// Full-deflection radius in thousandths of the screen width (200: a fifth).
    float radius;

    /// The instance's direction: a unit vector from the press point towards
    /// the pointer (x right, y up, z 0); zero while not pressed or not moved.
    /// Zero without an instance.
    [[nodiscard]] static Engine::Vec3 Direction();
    /// The instance's deflection, 0 to 1; 0 without an instance.
    [[nodiscard]] static float Force();

    /// Takes the instance's place and measures the radius in pixels.
    void Awake() override;
    /// Reads the pointer.
    void Update() override;

    [[nodiscard]] const Engine::Vec3& TouchCenter() const { return touchCenter; }
    [[nodiscard]] const Engine::Vec3& OwnDirection() const { return direction; }
    [[nodiscard]] float OwnForce() const { return force; }
    /// The full-deflection radius in pixels, as last measured.
    [[nodiscard]] float FixedRadius() const { return fixedRadius; }
    /// The pointer position less the press point, as last read.
    [[nodiscard]] const Engine::Vec3& ToVector() const { return toVector; }

private:
    /// radius × the screen's current width × 0.001; 0 without a screen.
    void MeasureRadius();

    Engine::Vec3 touchCenter{0.0f};
    Engine::Vec3 direction{0.0f};
    float force = 0.0f;
    float fixedRadius = 0.0f;
    Engine::Vec3 toVector{0.0f};
    bool reportedNoRadius = false;
};

}  // namespace Quorvel::Standard
