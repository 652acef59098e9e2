#pragma once
// The 3D half of the gallery's playground page: a ball that the joystick
// (a mouse drag) rolls over the ground, a chasing camera rig that follows it
// (its PageCamera stands in for the gallery's own while the page is open), a pad
// whose collision detector lights its lamp while the ball is on it, and a
// goal flag that blows apart when the ball reaches the goal's detector and
// is rebuilt by Rebuild. The page binds the detectors' events to LightPad,
// DimPad and BlowFlag.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Math.h"
#include "platform/core/Operations.h"
#include "platform/graphics/Color.h"

namespace Engine {
class MeshRenderer;
}  // namespace Engine

namespace Quorvel::Standard {
class GoalFlag;
}  // namespace Quorvel::Standard

namespace Gallery {

class Playground final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "Playground";
    static void Describe(Engine::FieldList<Playground>& f);
    static void Operations(Engine::OperationList<Playground>& o);

    /// Records the ball's start.
    void Awake() override;
    /// Rolls the ball by the joystick and shows the pad's lamp.
    void Update() override;

    /// Blows the flag apart, once until Rebuild.
    void BlowFlag();
    /// Rebuilds the flag and puts the ball back at its start.
    void Rebuild();
    [[nodiscard]] bool FlagBlown() const { return blown; }
    [[nodiscard]] bool PadLit() const { return lit; }

private:
    Engine::Ref<Engine::SceneObject> ball;
    Engine::Ref<Quorvel::Standard::GoalFlag> flag;
    Engine::Ref<Engine::MeshRenderer> padLamp;
    /// Ball speed at full deflection, units per second.
    float speed;
    /// Half the size of the square the ball stays in, units.
    float bounds;
    Engine::Color litColor;
    Engine::Color dimColor;

    Engine::Vec3 ballStart{0.0f};
    bool blown = false;
    bool lit = false;
};

}  // namespace Gallery
