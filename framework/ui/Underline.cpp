/*
 * Draws a line under a text by adding one quad to the text's own mesh. Awake finds the text,
 * subscribes to its material changes and requests the "*" glyph; ModifyMesh later samples that
 * glyph's centre to colour the line. The text reference links these steps: while it is empty, the
 * mesh is left alone.
 */
#include "framework/ui/Underline.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/text/GlyphInfo.h"
#include "platform/ui/widgets/Text.h"

namespace Quorvel::Standard {

using namespace Engine;

namespace {

/// The "*" glyph as the font takes requests: UTF-8 text.
constexpr std::string_view UnderlineCharText = "*";

}  // namespace

void Underline::Describe(FieldList<Underline>& f) {
    // The header gives these three fields no initial values; their defaults are the ones passed
    // here.
    f.Field("UnderlineColor", &Underline::UnderlineColor, Color(0.0f, 0.0f, 0.0f, 1.0f));
    f.Field("LineOffset", &Underline::LineOffset, 1.0f);
    f.Field("LineThickness", &Underline::LineThickness, 2.0f).Range(0.0f, 1000.0f);
}

void Underline::Awake() {
    Text* found = GetComponent<Text>();
    if (!found) {
        GiveUp("no text on its object");
        return;
    }
    if (!found->GetFont()) {
        GiveUp("Text.font is null");
        return;
    }
    text = found;
    materialListener = found->MaterialDirtied().Add(*this, &Underline::OnFontMaterialChanged);
    // The listener only hears later changes, so the first glyph request is made by hand.
    OnFontMaterialChanged();
}

void Underline::OnDestroy() {
    // The text may be gone before this component; there is then no listener to remove.
    if (Text* target = text.Get()) target->MaterialDirtied().Remove(materialListener);
    materialListener = 0;
    text.Reset();
}

void Underline::GiveUp(std::string_view warning) {
    Log::Warning("Underline on '", Object().Path(), "': ", warning, "; the component removes itself");
    // Removal waits for the end of the frame; clearing the reference keeps ModifyMesh from adding
    // a line until then.
    text.Reset();
    if (Scene* scene = Object().GetScene()) scene->Destroy(*this);
}

void Underline::OnFontMaterialChanged() {
    const Text* target = text.Get();
    if (!target || !target->GetFont()) return;
    target->GetFont()->RequestCharactersInTexture(UnderlineCharText, target->FontSize(), target->GetFontStyle());
}

Vec2 Underline::GetUnderlineCharUV() const {
    const Text* target = text.Get();
    GlyphInfo glyph;
    if (!target || !target->GetFont() ||
        !target->GetFont()->GetCharacterInfo(UnderlineChar, glyph, target->FontSize(), target->GetFontStyle())) {
        Log::Warning("Underline on '", Object().Path(), "': GetCharacterInfo failed");
        return Vec2(0.0f);
    }
    // The mean of all four corners is the centre even if the glyph is stored rotated or flipped in
    // the texture.
    return (glyph.uvBottomLeft + glyph.uvBottomRight + glyph.uvTopLeft + glyph.uvTopRight) * 0.25f;
}

void Underline::ModifyMesh(std::vector<UIVertex>& vertices) {
    // One whole glyph quad at least (top-left, top-right, bottom-right, bottom-left).
    if (!text || !IsActiveAndEnabled() || vertices.size() < 4) return;
    const Vec3 firstBottomLeft = vertices[3].position;
    // The last glyph's bottom-right corner; its other attributes carry over to the line.
    UIVertex corner = vertices[vertices.size() - 2];
    const float x1 = firstBottomLeft.x;
    const float x2 = corner.position.x;
    // With bottoms at 10 and 14, offset 1 and thickness 2, the mean is 12, the top 11 and the
    // bottom 9.
    const float top = (firstBottomLeft.y + corner.position.y) * 0.5f - LineOffset;
    const float bottom = top - LineThickness;
    corner.color = UnderlineColor.ToColor32();
    corner.uv = GetUnderlineCharUV();
    // The corners follow the glyph quads' order, top-left first and clockwise. The corner is a
    // copy, so push_back may reallocate the buffer safely.
    for (const Vec2& at : {Vec2(x1, top), Vec2(x2, top), Vec2(x2, bottom), Vec2(x1, bottom)}) {
        corner.position = Vec3(at, 0.0f);
        vertices.push_back(corner);
    }
}

}  // namespace Quorvel::Standard
