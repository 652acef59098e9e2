#pragma once
// A solid line under a whole text, drawn in the text's own mesh: one more quad
// appended to the text's glyph quads, from the left edge of the first glyph to
// the right edge of the last one, LineOffset below the mean of their bottom
// edges and LineThickness high (canvas units). The line samples the text's own
// font texture at the centre of the "*" glyph, which is solid ink, so the text
// and its line stay one mesh with one texture. Several lines of text give one
// line spanning from the first glyph to the last.
//
// At creation the "*" glyph is rendered into the font texture at the text's
// size and style, and again whenever the text's material is marked dirty (the
// font texture was rebuilt), so it stays there. A text without a font makes
// the component remove itself, with the warning "Text.font is null".
//
// A rebuild adds nothing when the text has no whole glyph quad (an empty text,
// only spaces), and allocates nothing once the text's buffer is large enough.

#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Fields.h"
#include "platform/core/Lifetime.h"
#include "platform/graphics/Color.h"
#include "platform/ui/widgets/MeshEffect.h"

namespace Engine {
class Text;
}

namespace Quorvel::Standard {

class Underline final : public Engine::MeshEffect {
public:
    static constexpr std::string_view TypeName = "Underline";
    /// The glyph whose centre the line samples.
    static constexpr char32_t UnderlineChar = U'*';

    /// The colour of the line; opaque black by default.
    Engine::Color UnderlineColor;
    /// The gap between the glyphs' mean bottom and the top of the line, in canvas units; 1 by default.
    float LineOffset;
    /// The height of the line, in canvas units; 2 by default.
    float LineThickness;

    static void Describe(Engine::FieldList<Underline>& f);

    /// The text on the same object, or nullptr once the component gave up on it.
    [[nodiscard]] Engine::Text* GetText() const { return text.Get(); }

    /// The texture coordinate of the centre of the "*" glyph in the text's font
    /// texture; (0, 0), with the warning "GetCharacterInfo failed", when the
    /// font does not hold the glyph at the text's size and style.
    [[nodiscard]] Engine::Vec2 GetUnderlineCharUV() const;
    /// Renders the "*" glyph again at the text's size and style; the text calls
    /// it when its material is marked dirty.
    void OnFontMaterialChanged();

    /// Appends the line's quad (see the header) to the text's quads.
    void ModifyMesh(std::vector<Engine::UIVertex>& vertices) override;

    void Awake() override;
    void OnDestroy() override;

private:
    /// Removes the component (at the end of the frame) with `warning` logged.
    void GiveUp(std::string_view warning);

    Engine::Ref<Engine::Text> text;
    Engine::ListenerId materialListener = 0;
};

}  // namespace Quorvel::Standard
