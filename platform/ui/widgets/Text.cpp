/*
 * Holds the settings of a text and passes them to the generator when Graphic rebuilds the mesh.
 * While enabled, the text also listens to its font, because a rebuilt font texture moves the
 * glyphs and makes the texture coordinates in the vertices stale. Subscribe and Unsubscribe keep
 * that to one listener on one font, through font changes, enabling and disabling.
 */
#include "platform/ui/widgets/Text.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace Engine {

void Text::Describe(FieldList<Text>& f) {
    f.Base<Graphic>();
    f.Field("text", &Text::text, std::string());
    f.Field("font", &Text::font, Font::Default());
    f.Field("fontSize", &Text::fontSize, 14).Range(1, 500);
    f.Field("fontStyle", &Text::fontStyle, FontStyle::Normal);
    f.Field("lineSpacing", &Text::lineSpacing, 1.0f);
    f.Field("alignment", &Text::alignment, TextAnchor::UpperLeft);
    f.Field("horizontalOverflow", &Text::horizontalOverflow, HorizontalWrapMode::Wrap);
    f.Field("verticalOverflow", &Text::verticalOverflow, VerticalWrapMode::Truncate);
    f.Field("resizeTextForBestFit", &Text::resizeTextForBestFit, false);
    f.Field("resizeTextMinSize", &Text::resizeTextMinSize, 10).Range(1, 500);
    f.Field("resizeTextMaxSize", &Text::resizeTextMaxSize, 40).Range(1, 500);
    f.Field("ellipsis", &Text::ellipsis, false);
}

void Text::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    Changed();
}

void Text::SetFont(std::shared_ptr<Font> value) {
    if (value == font) return;
    font = std::move(value);
    // Moves the listener to the new font. A disabled text has none, and OnEnable subscribes to
    // whatever font is set by then.
    if (listening) Subscribe();
    Changed();
    SetMaterialDirty();
}

void Text::SetFontSize(int value) {
    fontSize = value;
    Changed();
}

void Text::SetFontStyle(FontStyle value) {
    fontStyle = value;
    Changed();
}

void Text::SetLineSpacing(float value) {
    lineSpacing = value;
    Changed();
}

void Text::SetAlignment(TextAnchor value) {
    alignment = value;
    Changed();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode value) {
    horizontalOverflow = value;
    Changed();
}

void Text::SetVerticalOverflow(VerticalWrapMode value) {
    verticalOverflow = value;
    Changed();
}

void Text::SetResizeTextForBestFit(bool value) {
    resizeTextForBestFit = value;
    Changed();
}

void Text::SetResizeTextMinSize(int value) {
    resizeTextMinSize = value;
    Changed();
}

void Text::SetResizeTextMaxSize(int value) {
    resizeTextMaxSize = value;
    Changed();
}

void Text::SetEllipsis(bool value) {
    ellipsis = value;
    Changed();
}

void Text::OnEnable() {
    listening = true;
    Subscribe();
    // The font texture may have grown while this text was not listening: its glyphs moved.
    SetVerticesDirty();
}

void Text::OnDisable() {
    listening = false;
    Unsubscribe();
}

void Text::Subscribe() {
    // Removes the earlier listener first, so that repeated calls do not add a second one.
    Unsubscribe();
    if (!font) return;
    // Remembered apart from font: when SetFont gets here, font already names the new one, and the
    // listener has to be removed from the old one.
    subscribedFont = font;
    subscription = font->TextureRebuilt().Add([this] { OnFontTextureRebuilt(); }, Token());
}

void Text::Unsubscribe() {
    // Without a subscription this only resets the fields, so it may be called in any state.
    if (subscribedFont) subscribedFont->TextureRebuilt().Remove(subscription);
    subscribedFont.reset();
    subscription = 0;
}

void Text::OnFontTextureRebuilt() {
    // This text's own request grew the texture: its glyphs were read afterwards, so they are current.
    if (!populating) SetVerticesDirty();
    // Sent even during this text's own layout, since the texture changed although the vertices are
    // current.
    SetMaterialDirty();
}

void Text::PopulateMesh(std::vector<UIVertex>& vertices, const Rect& rect) {
    // Gives the size a value for the early return below; with a font, the size the generator used
    // replaces it.
    fittedFontSize = fontSize;
    if (!font) {
        // Warns once, so later rebuilds do not repeat it, and an empty text is not reported since
        // it would show nothing anyway.
        if (!text.empty() && !reportedNoFont) {
            reportedNoFont = true;
            Log::Warning("text on '", Object().Path(), "' has no font; it shows nothing");
        }
        return;
    }
    TextSettings settings;
    settings.font = font.get();
    settings.fontSize = fontSize;
    settings.style = fontStyle;
    settings.lineSpacing = lineSpacing;
    settings.alignment = alignment;
    settings.horizontalOverflow = horizontalOverflow;
    settings.verticalOverflow = verticalOverflow;
    settings.bestFit = resizeTextForBestFit;
    settings.minSize = resizeTextMinSize;
    settings.maxSize = resizeTextMaxSize;
    settings.ellipsis = ellipsis;
    // The density of this build, which Graphic::Mesh stores before it calls here.
    settings.pixelsPerUnit = PixelsPerUnit();
    settings.color = GetColor().ToColor32();
    // Populate asks the font for glyphs, which can grow its texture and call OnFontTextureRebuilt
    // before the layout returns. The flag keeps that call from marking the stream stale, which
    // would cause a needless second rebuild.
    populating = true;
    fittedFontSize = generator.Populate(text, settings, rect, vertices);
    populating = false;
}

}  // namespace Engine
