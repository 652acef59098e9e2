/*
 * Moves a ball by the joystick, colours a lamp and sets off the goal flag at most once between
 * rebuilds. The operations LightPad and DimPad only set lit, and Update turns it into the lamp's
 * colour on the next frame. Awake has to record ballStart before Update runs, since both the
 * clamping and Rebuild work from it.
 */
#include "app/gallery/Playground.h"

#include <algorithm>

#include "framework/util/GoalFlag.h"
#include "framework/util/JoystickInputManager.h"
#include "platform/core/Log.h"
#include "platform/core/RefField.h"
#include "platform/core/Time.h"
#include "platform/draw/MeshRenderer.h"

namespace Gallery {

using Engine::Vec3;
using Quorvel::Standard::JoystickInputManager;

void Playground::Describe(Engine::FieldList<Playground>& f) {
    f.Field("ball", &Playground::ball);
    f.Field("flag", &Playground::flag);
    f.Field("padLamp", &Playground::padLamp);
    f.Field("speed", &Playground::speed, 5.0f).Range(0.0f, 100.0f);
    f.Field("bounds", &Playground::bounds, 6.0f).Range(0.0f, 1000.0f);
    f.Field("litColor", &Playground::litColor, Engine::Color{1.0f, 0.82f, 0.25f, 1.0f});
    f.Field("dimColor", &Playground::dimColor, Engine::Color{0.23f, 0.27f, 0.34f, 1.0f});
}

void Playground::Operations(Engine::OperationList<Playground>& o) {
    o.Operation("LightPad", [](Playground& p) { p.lit = true; });
    o.Operation("DimPad", [](Playground& p) { p.lit = false; });
    o.Operation("BlowFlag", &Playground::BlowFlag);
}

void Playground::Awake() {
    if (Engine::SceneObject* rolled = ball.Get()) {
        ballStart = rolled->GetTransform().Position();
    } else {
        Engine::Log::Error("Playground on '", Object().Path(), "' has no ball");
    }
}

void Playground::Update() {
    if (auto* lamp = padLamp.Get()) lamp->color = lit ? litColor : dimColor;
    Engine::SceneObject* rolled = ball.Get();
    if (!rolled) return;
    // Screen up (the drag's y) rolls the ball away from the camera, along +z.
    const Vec3 stick = JoystickInputManager::Direction() * JoystickInputManager::Force();
    Engine::Transform& t = rolled->GetTransform();
    // The step is scaled by frame time: a stick of (0, 1) at speed 5 over a 0.02 s frame moves the
    // ball 0.1 units along +z.
    Vec3 next = t.Position() + Vec3(stick.x, 0.0f, stick.y) * speed * Engine::Time::DeltaTime();
    next.x = std::clamp(next.x, ballStart.x - bounds, ballStart.x + bounds);
    // The range reaches twice as far ahead as behind: with bounds 6 and a start at z 0, z runs
    // from -6 to 12.
    next.z = std::clamp(next.z, ballStart.z - bounds, ballStart.z + bounds * 2.0f);
    t.SetPosition(next);
}

void Playground::BlowFlag() {
    // Further events are ignored until Rebuild clears blown.
    if (blown || !flag) return;
    blown = true;
    flag->Touch();
}

void Playground::Rebuild() {
    if (auto* built = flag.Get()) built->Init();
    blown = false;
    if (Engine::SceneObject* rolled = ball.Get()) rolled->GetTransform().SetPosition(ballStart);
}

}  // namespace Gallery
