#pragma once
// The row of preview dots along the line of fire; hidden until aiming.

#include <vector>

#include "platform/core/Scene.h"

namespace Game {

class PreviewBullets : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "PreviewBullets";

    /// The dots, from the muzzle outward.
    std::vector<Engine::Ref<Engine::SceneObject>> previewBullets;

    static void Describe(Engine::FieldList<PreviewBullets>& f);

    void Awake() override;
    /// Shows the row: dot i at `startPosition` + `direction` * i; dots below the ground are hidden.
    void Show(const Engine::Vec3& startPosition, const Engine::Vec3& direction);
    void Hide();
};

}  // namespace Game
