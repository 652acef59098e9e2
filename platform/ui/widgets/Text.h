#pragma once
// A text element: a string in a font, size and style, laid out in the
// rectangle (see TextGenerator) and multiplied by the colour. Its vertex
// stream holds one quad per visible glyph, in reading order. The text follows
// its font's texture: when the texture is rebuilt the text builds its vertices
// again and raises MaterialDirtied, so effects that hold glyph texture
// coordinates can ask for them again.

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Fields.h"
#include "platform/graphics/AssetRegistry.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/text/TextGenerator.h"
#include "platform/ui/widgets/Graphic.h"

namespace Engine {

class Text final : public Graphic {
public:
    static constexpr std::string_view TypeName = "Text";
    static void Describe(FieldList<Text>& f);

    /// The string shown, UTF-8.
    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    /// The font (the default font unless content names another); nullptr shows nothing.
    const std::shared_ptr<Font>& GetFont() const { return font; }
    void SetFont(std::shared_ptr<Font> value);
    /// Size in canvas units (the em height).
    int FontSize() const { return fontSize; }
    void SetFontSize(int value);
    FontStyle GetFontStyle() const { return fontStyle; }
    void SetFontStyle(FontStyle value);
    float LineSpacing() const { return lineSpacing; }
    void SetLineSpacing(float value);
    TextAnchor Alignment() const { return alignment; }
    void SetAlignment(TextAnchor value);
    HorizontalWrapMode HorizontalOverflow() const { return horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode value);
    VerticalWrapMode VerticalOverflow() const { return verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode value);
    /// With best fit the size is the largest in ResizeTextMinSize..ResizeTextMaxSize at which the text fits.
    bool ResizeTextForBestFit() const { return resizeTextForBestFit; }
    void SetResizeTextForBestFit(bool value);
    int ResizeTextMinSize() const { return resizeTextMinSize; }
    void SetResizeTextMinSize(int value);
    int ResizeTextMaxSize() const { return resizeTextMaxSize; }
    void SetResizeTextMaxSize(int value);
    /// A text cut to fit its rectangle ends in "…" (see TextSettings::ellipsis).
    bool Ellipsis() const { return ellipsis; }
    void SetEllipsis(bool value);

    /// The size the last build used (differs from FontSize with best fit).
    int FittedFontSize() const { return fittedFontSize; }
    /// Whether the last build left part of the text out (see TextGenerator::Cut).
    bool Cut() const { return generator.Cut(); }

    const Texture* MainTexture() const override { return font ? font->GetTexture().get() : nullptr; }

protected:
    void PopulateMesh(std::vector<UIVertex>& vertices, const Rect& rect) override;
    // While enabled the text listens to its font's texture.
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();
    void Unsubscribe();
    void OnFontTextureRebuilt();
    void Changed() { SetVerticesDirty(); }

    std::string text;
    std::shared_ptr<Font> font;
    int fontSize;
    FontStyle fontStyle;
    float lineSpacing;
    TextAnchor alignment;
    HorizontalWrapMode horizontalOverflow;
    VerticalWrapMode verticalOverflow;
    bool resizeTextForBestFit;
    int resizeTextMinSize;
    int resizeTextMaxSize;
    bool ellipsis;

    TextGenerator generator;
    int fittedFontSize = 0;
    bool listening = false;
    std::shared_ptr<Font> subscribedFont;
    ListenerId subscription = 0;
    bool populating = false;
    bool reportedNoFont = false;
};

}  // namespace Engine
