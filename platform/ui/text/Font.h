#pragma once
// A font family read from TrueType files, with one growing glyph texture for
// all its sizes and styles. Text asks the font to render the characters it
// needs into the texture (RequestCharactersInTexture), then reads their glyph
// information (GetCharacterInfo). When the texture has to grow, the texture
// coordinates of every glyph change: TextureRebuilt() fires, and graphics that
// use the font build their vertices again.
//
// The default font is DejaVu Sans from Debian's fonts-dejavu-core; another one
// can be chosen with SetDefaultFiles before it is first used.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Result.h"
#include "platform/ui/text/FontFace.h"
#include "platform/ui/text/FontStyle.h"
#include "platform/ui/text/GlyphAtlas.h"
#include "platform/ui/text/GlyphInfo.h"

namespace Engine {

/// The TrueType files of a font family, one per style. Only `regular` is
/// required; a style without a file uses the regular face.
struct FontFiles {
    std::filesystem::path regular;
    std::filesystem::path bold;
    std::filesystem::path italic;
    std::filesystem::path boldItalic;

    /// DejaVu Sans as Debian's fonts-dejavu-core installs it.
    static FontFiles DejaVuSans();
};

class Font {
public:
    static constexpr std::string_view AssetKind = "font";
    /// The name content gives the default font, in every engine context.
    static constexpr std::string_view DefaultName = "Default";

    /// Reads the family's files. A missing optional style is logged and falls back to the regular face.
    static Result<std::shared_ptr<Font>> Load(std::string name, const FontFiles& files);
    /// The default font, loaded on first use and shared by every context (a
    /// font is read-only once loaded, apart from its glyph cache); nullptr
    /// (logged once) when its files cannot be read.
    static std::shared_ptr<Font> Default();
    /// The asset registry's built-in lookup: the default font under DefaultName.
    static std::shared_ptr<Font> Builtin(std::string_view name);
    static std::string BuiltinName(const Font* font);
    /// Chooses the default font's files; takes effect for the next Default() that
    /// loads it. Texts created from content default to the font that was the
    /// default when the UI components were registered, so choose it before that.
    static void SetDefaultFiles(FontFiles files);
    static const FontFiles& DefaultFiles();

    Font(std::string name, std::array<std::shared_ptr<FontFace>, FontStyleCount> faces);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return name; }

    /// Renders the characters (UTF-8) at `size` pixels into the font texture,
    /// skipping those already there. Fires TextureRebuilt once if the texture grew.
    void RequestCharactersInTexture(std::string_view characters, int size, FontStyle style = FontStyle::Normal);
    /// The same for decoded code points.
    void RequestCodepoints(std::span<const char32_t> codepoints, int size, FontStyle style = FontStyle::Normal);
    /// The glyph of `codepoint` at `size` and `style`, if it is in the texture.
    [[nodiscard]] bool GetCharacterInfo(char32_t codepoint, GlyphInfo& info, int size, FontStyle style = FontStyle::Normal) const;

    /// Metrics in pixels at a pixel size (see FontFace).
    float Ascent(int size, FontStyle style = FontStyle::Normal) const { return Face(style).Ascent(size); }
    float Descent(int size, FontStyle style = FontStyle::Normal) const { return Face(style).Descent(size); }
    float LineHeight(int size, FontStyle style = FontStyle::Normal) const { return Face(style).LineHeight(size); }
    float Advance(char32_t codepoint, int size, FontStyle style = FontStyle::Normal) const {
        return Face(style).Advance(codepoint, size);
    }

    /// The coverage texture all glyphs are rendered into.
    const std::shared_ptr<Texture>& GetTexture() const { return atlas.GetTexture(); }
    /// Fires after the texture grew; every glyph's texture coordinates changed.
    Event<>& TextureRebuilt() { return textureRebuilt; }

private:
    struct Glyph {
        float advance;
        int minX, maxX, minY, maxY;
        GlyphAtlas::Block block;
    };
    static std::uint64_t Key(char32_t codepoint, int size, FontStyle style);
    const FontFace& Face(FontStyle style) const { return *faces[static_cast<std::size_t>(style)]; }
    /// Adds one glyph; false when the texture is full.
    bool Render(char32_t codepoint, int size, FontStyle style, bool& grew);

    std::string name;
    std::array<std::shared_ptr<FontFace>, FontStyleCount> faces;
    GlyphAtlas atlas;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    Event<> textureRebuilt;
    GlyphBitmap scratch;
    bool reportedFull = false;
};

}  // namespace Engine
