/*
 * Caches a vertex stream and rebuilds it on demand. Mesh() looks up the rectangle and the canvas
 * scale and passes them to the other overload, which compares them with those of the last build,
 * calls the derived PopulateMesh and then runs the effects. The returned reference is to the
 * member buffer, so the next rebuild overwrites what a caller still holds.
 */
#include "platform/ui/widgets/Graphic.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/MeshEffect.h"

namespace Engine {

void Graphic::Describe(FieldList<Graphic>& f) {
    f.Field("color", &Graphic::color, Color::White());
    f.Field("raycastTarget", &Graphic::raycastTarget, true);
}

void Graphic::Awake() {
    if (!GetComponent<RectTransform>()) Object().AddComponent<RectTransform>();
}

void Graphic::SetColor(const Color& value) {
    // The colour is baked into the vertices, so a real change costs a rebuild and an equal value
    // costs none.
    if (value == color) return;
    color = value;
    SetVerticesDirty();
}

RectTransform* Graphic::GetRectTransform() const {
    if (!rectTransform) rectTransform = GetComponent<RectTransform>();
    return rectTransform.Get();
}

const std::vector<UIVertex>& Graphic::Mesh() {
    const RectTransform* rect = GetRectTransform();
    const Canvas* canvas = Canvas::Of(Object());
    return Mesh(rect ? rect->GetRect() : Rect(), canvas ? canvas->ScaleFactor() : 1.0f);
}

const std::vector<UIVertex>& Graphic::Mesh(const Rect& area, float pixelsPerUnit) {
    if (!verticesDirty && area == builtRect && pixelsPerUnit == builtPixelsPerUnit) return vertices;
    // Cleared first: a rebuild that makes the graphic stale again (a font
    // texture growing for another text) leaves it marked.
    verticesDirty = false;
    builtRect = area;
    // Must be stored before PopulateMesh, which can read it through PixelsPerUnit().
    builtPixelsPerUnit = pixelsPerUnit;
    vertices.clear();
    PopulateMesh(vertices, area);
    effects.clear();
    Object().GetComponents<MeshEffect>(effects);
    for (MeshEffect* effect : effects) {
        // Each effect receives the output of those before it: two enabled shadows turn 4 vertices
        // into 8 and then 16.
        if (effect->IsActiveAndEnabled()) effect->ModifyMesh(vertices);
    }
    return vertices;
}

void Graphic::AddQuad(std::vector<UIVertex>& out, const Rect& area, const Vec2& uvMin, const Vec2& uvMax, Color32 colour) {
    const Vec2 lo = area.Min();
    const Vec2 hi = area.Max();
    UIVertex v;
    v.color = colour;
    // The y axis points up, so the top edge takes hi.y and uvMax.y.
    v.position = {lo.x, hi.y, 0};
    v.uv = {uvMin.x, uvMax.y};
    out.push_back(v);
    v.position = {hi.x, hi.y, 0};
    v.uv = {uvMax.x, uvMax.y};
    out.push_back(v);
    v.position = {hi.x, lo.y, 0};
    v.uv = {uvMax.x, uvMin.y};
    out.push_back(v);
    v.position = {lo.x, lo.y, 0};
    v.uv = {uvMin.x, uvMin.y};
    out.push_back(v);
}

}  // namespace Engine
