#pragma once
// The player's shot in flight. Where it lands it leaves its impact effect
// (dust and chunks thrown up from the ground), a copy of `impactTemplate` at
// the top of the scene that removes itself when it is done.

#include "platform/core/Scene.h"

namespace Game {

class Bullet : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "Bullet";

    /// Copied where the shot lands; none leaves nothing.
    Engine::TemplateRef impactTemplate;

    static void Describe(Engine::FieldList<Bullet>& f);

    /// Leaves the impact effect at `point` on the ground.
    void Land(const Engine::Vec3& point);
};

}  // namespace Game
