/*
 * Builds the filled part of a ring out of quads, four vertices each. SetFillAmount only stores the
 * value and marks the vertices dirty; PopulateMesh works the whole shape out afresh from the fill,
 * the thickness and the rectangle.
 */
#include "game/screens/RadialGauge.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Math.h"

namespace Game {

using namespace Engine;

void RadialGauge::Describe(FieldList<RadialGauge>& f) {
    f.Base<Graphic>();
    f.Field("fillAmount", &RadialGauge::fillAmount, 1.0f).Range(0.0f, 1.0f);
    f.Field("thickness", &RadialGauge::thickness, 0.2f).Range(0.01f, 1.0f);
}

void RadialGauge::SetFillAmount(float value) {
    const float clamped = Clamp01(value);
    // An unchanged value, such as a second one below 0 clamped to 0, does not dirty the mesh.
    if (clamped == fillAmount) return;
    fillAmount = clamped;
    SetVerticesDirty();
}

void RadialGauge::PopulateMesh(std::vector<UIVertex>& vertices, const Rect& rect) {
    if (fillAmount <= 0.0f) return;
    const Vec2 centre = rect.Min() + 0.5f * rect.size;
    const float outer = 0.5f * std::min(rect.Width(), rect.Height());
    const float inner = outer * (1.0f - thickness);
    const float sweep = fillAmount * 2.0f * std::numbers::pi_v<float>;
    // The number of quads follows the fill, rounded up and at least one: 0.25 takes 24, and 0.3
    // takes 29 (from 28.8). The sweep is divided evenly among them, so the last edge lands on the
    // exact fill angle.
    const int count = std::max(1, static_cast<int>(std::ceil(fillAmount * Segments)));
    // Clockwise from the top: the angle is measured from +y towards +x.
    const auto at = [&](float radius, float angle) { return Vec3(centre.x + radius * std::sin(angle), centre.y + radius * std::cos(angle), 0.0f); };
    UIVertex v;
    v.color = GetColor().ToColor32();
    for (int i = 0; i < count; ++i) {
        const float a0 = sweep * static_cast<float>(i) / static_cast<float>(count);
        const float a1 = sweep * static_cast<float>(i + 1) / static_cast<float>(count);
        // The corners go round the quad's outline, out along the outer edge and back along the
        // inner one. One quad's `a1` comes from the same formula as the next one's `a0`, so
        // neighbours meet without a gap.
        for (const Vec3& corner : {at(outer, a0), at(outer, a1), at(inner, a1), at(inner, a0)}) {
            v.position = corner;
            vertices.push_back(v);
        }
    }
}

}  // namespace Game
