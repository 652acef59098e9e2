#pragma once
// What a runner shows as it is defeated, drawn only: once it drops below the
// falling height its figure tumbles (a spin about a random level axis at a
// random speed between `minSpinSpeed` and `maxSpinSpeed`), and when its fall
// is counted a pop of `popTemplate` rises from the ground where it went in.
// Neither touches the body, so the fall itself stays physics.

#include "platform/core/Random.h"
#include "platform/core/Scene.h"

namespace Engine {
class Figure;
}  // namespace Engine

namespace Game {

class Enemy;

class FallEffects : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "FallEffects";

    /// Tumble speeds, degrees per second.
    float minSpinSpeed;
    float maxSpinSpeed;
    /// Copied at the ground point where the fallen runner went in; none leaves nothing.
    Engine::TemplateRef popTemplate;

    static void Describe(Engine::FieldList<FallEffects>& f);

    void Awake() override;
    /// After the frame's routines, which move the runner and count its fall.
    void LateUpdate() override;

    [[nodiscard]] bool Tumbling() const { return tumbling; }
    [[nodiscard]] bool Popped() const { return popped; }

private:
    void StartTumble();
    void Pop();

    Enemy* enemy = nullptr;
    Engine::Figure* figure = nullptr;
    bool tumbling = false;
    bool popped = false;
    Engine::Vec3 spinAxis{1.0f, 0.0f, 0.0f};
    float spinSpeed = 0.0f;
    float spinAngle = 0.0f;
    Engine::Random random{0x7B1Eu};
};

}  // namespace Game
