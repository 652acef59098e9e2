/*
 * Lays a row of dots out from a start point, one `direction` step apart, and switches the whole
 * row on and off through its own object.
 */
#include "game/player/PreviewBullets.h"

namespace Game {

using namespace Engine;

void PreviewBullets::Describe(FieldList<PreviewBullets>& f) { f.Field("previewBullets", &PreviewBullets::previewBullets); }

void PreviewBullets::Awake() { Object().SetActive(false); }

void PreviewBullets::Show(const Vec3& startPosition, const Vec3& direction) {
    Object().SetActive(true);
    for (std::size_t i = 0; i < previewBullets.size(); ++i) {
        SceneObject* dot = previewBullets[i].Get();
        // An empty slot is skipped but still uses up its index, so the dots after it keep their
        // places.
        if (!dot) continue;
        const Vec3 position = startPosition + direction * static_cast<float>(i);
        dot->GetTransform().SetPosition(position);
        dot->SetActive(position.y >= 0.0f);
    }
}

void PreviewBullets::Hide() { Object().SetActive(false); }

}  // namespace Game
