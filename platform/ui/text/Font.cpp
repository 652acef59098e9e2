/*
 * Loads a font's faces and draws glyphs on demand into one texture per font. RequestCodepoints has
 * to come before GetCharacterInfo: the first rasterizes missing glyphs through Render and stores
 * their metrics and texture block in the glyphs map, the second only looks them up. When the
 * texture grows, textureRebuilt tells listeners that texture coordinates read earlier no longer
 * hold. The default font lives in one shared record and is loaded on first use.
 */
#include "platform/ui/text/Font.h"

#include "platform/core/Log.h"
#include "platform/ui/text/Utf8.h"

namespace Engine {
namespace {

// Font texture sizes in pixels: small to begin with, at most what every GPU takes.
constexpr int InitialTextureSize = 256;
constexpr int MaximumTextureSize = 4096;

struct DefaultFont {
    FontFiles files = FontFiles::DejaVuSans();
    std::shared_ptr<Font> font;
    bool failed = false;
};

DefaultFont& Defaults() {
    static DefaultFont defaults;
    return defaults;
}

}  // namespace

FontFiles FontFiles::DejaVuSans() {
    const std::filesystem::path folder = "/usr/share/fonts/truetype/dejavu";
    return {folder / "DejaVuSans.ttf", folder / "DejaVuSans-Bold.ttf", folder / "DejaVuSans-Oblique.ttf",
            folder / "DejaVuSans-BoldOblique.ttf"};
}

Result<std::shared_ptr<Font>> Font::Load(std::string name, const FontFiles& files) {
    Result<std::shared_ptr<FontFace>> regular = FontFace::LoadFile(files.regular);
    if (!regular) return Error{"font '" + name + "': " + regular.ErrorText()};
    std::array<std::shared_ptr<FontFace>, FontStyleCount> faces;
    // Gives each style the regular face first, so one with an empty path or a failed load still
    // has a face to draw with.
    faces.fill(regular.Value());
    const std::filesystem::path* styled[] = {&files.bold, &files.italic, &files.boldItalic};
    for (std::size_t i = 0; i < 3; ++i) {
        if (styled[i]->empty()) continue;
        Result<std::shared_ptr<FontFace>> face = FontFace::LoadFile(*styled[i]);
        if (face) {
            // Slot 0 is the regular face, so the styled array must keep the order of slots 1 to 3
            // in FontStyleNames.
            faces[i + 1] = face.Value();
        } else {
            Log::Warning("font '", name, "': ", FontStyleNames[i + 1], " style uses the regular face: ", face.ErrorText());
        }
    }
    return std::make_shared<Font>(std::move(name), std::move(faces));
}

std::shared_ptr<Font> Font::Default() {
    DefaultFont& defaults = Defaults();
    if (!defaults.font && !defaults.failed) {
        Result<std::shared_ptr<Font>> loaded = Load(std::string(DefaultName), defaults.files);
        if (loaded) {
            defaults.font = loaded.Value();
        } else {
            // Remembered so that later calls return null at once instead of reading the files and
            // logging again; SetDefaultFiles clears it.
            defaults.failed = true;
            Log::Error("the default font cannot be loaded, texts stay empty: ", loaded.ErrorText());
        }
    }
    return defaults.font;
}

std::shared_ptr<Font> Font::Builtin(std::string_view name) { return name == DefaultName ? Default() : nullptr; }

std::string Font::BuiltinName(const Font* font) {
    // Compares with the record and does not call Default(), so asking for a name loads nothing;
    // the null check matters because the record's font is null too before loading.
    return font && font == Defaults().font.get() ? std::string(DefaultName) : std::string{};
}

void Font::SetDefaultFiles(FontFiles files) {
    DefaultFont& defaults = Defaults();
    defaults.files = std::move(files);
    defaults.font.reset();
    defaults.failed = false;
}

const FontFiles& Font::DefaultFiles() { return Defaults().files; }

Font::Font(std::string fontName, std::array<std::shared_ptr<FontFace>, FontStyleCount> fontFaces)
    : name(std::move(fontName)), faces(std::move(fontFaces)), atlas("font " + name, InitialTextureSize, MaximumTextureSize) {}

// Style takes the lowest 2 bits, size the bits above, the codepoint the upper 32: size 20 with
// style 1 gives 20 * 4 + 1 = 81 in the lower half. A style above 3 would run into the size.
std::uint64_t Font::Key(char32_t codepoint, int size, FontStyle style) {
    return (static_cast<std::uint64_t>(codepoint) << 32) | (static_cast<std::uint64_t>(static_cast<std::uint32_t>(size)) << 2) |
           static_cast<std::uint64_t>(style);
}

void Font::RequestCharactersInTexture(std::string_view characters, int size, FontStyle style) {
    std::vector<char32_t> codepoints;
    DecodeUtf8(characters, codepoints);
    RequestCodepoints(codepoints, size, style);
}

void Font::RequestCodepoints(std::span<const char32_t> codepoints, int size, FontStyle style) {
    if (size <= 0) return;
    bool grewAny = false;
    for (char32_t codepoint : codepoints) {
        if (glyphs.count(Key(codepoint, size, style))) continue;
        bool grew = false;
        if (!Render(codepoint, size, style, grew) && !reportedFull) {
            reportedFull = true;
            Log::Warning("font '", name, "': the font texture is full at ", MaximumTextureSize, " x ", MaximumTextureSize,
                         " pixels; further glyphs are not shown (first: U+", std::hex, static_cast<std::uint32_t>(codepoint),
                         std::dec, " at size ", size, ")");
        }
        grewAny = grewAny || grew;
    }
    // Raised once after the whole request, however often the texture grew, so listeners refresh a
    // single time.
    if (grewAny) textureRebuilt.Invoke();
}

bool Font::Render(char32_t codepoint, int size, FontStyle style, bool& grew) {
    grew = false;
    const FontFace& face = Face(style);
    face.Rasterize(codepoint, size, scratch);
    // scratch.top counts downwards while the stored bounds count upwards: top -12 and height 15
    // give minY -3 and maxY 12.
    Glyph glyph{face.Advance(codepoint, size), scratch.left, scratch.left + scratch.width, -(scratch.top + scratch.height),
                -scratch.top, {}};
    // A glyph without pixels, such as a space, takes no texture room but is still stored for its
    // advance.
    if (scratch.width > 0 && scratch.height > 0) {
        if (!atlas.Allocate(scratch.width, scratch.height, glyph.block, grew)) return false;
        atlas.GetTexture()->WriteBlockTopDown(glyph.block.x, glyph.block.y, scratch.width, scratch.height, scratch.pixels.data(),
                                              scratch.width);
    }
    glyphs.emplace(Key(codepoint, size, style), glyph);
    return true;
}

bool Font::GetCharacterInfo(char32_t codepoint, GlyphInfo& info, int size, FontStyle style) const {
    const auto it = glyphs.find(Key(codepoint, size, style));
    if (it == glyphs.end()) return false;
    const Glyph& glyph = it->second;
    const Texture& texture = *atlas.GetTexture();
    const float w = static_cast<float>(texture.Width());
    const float h = static_cast<float>(texture.Height());
    // Blocks are kept in pixels and divided by the current texture size: a block at x = 64 has u
    // 0.25 at width 256 and 0.125 at width 512.
    const float u0 = static_cast<float>(glyph.block.x) / w;
    const float u1 = static_cast<float>(glyph.block.x + glyph.block.width) / w;
    const float v0 = static_cast<float>(glyph.block.y) / h;
    const float v1 = static_cast<float>(glyph.block.y + glyph.block.height) / h;
    info.codepoint = codepoint;
    info.size = size;
    info.style = style;
    info.advance = glyph.advance;
    info.minX = glyph.minX;
    info.maxX = glyph.maxX;
    info.minY = glyph.minY;
    info.maxY = glyph.maxY;
    info.uvBottomLeft = {u0, v0};
    info.uvBottomRight = {u1, v0};
    info.uvTopLeft = {u0, v1};
    info.uvTopRight = {u1, v1};
    return true;
}

}  // namespace Engine
