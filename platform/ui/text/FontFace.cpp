/*
 * Turns TrueType bytes into a face that answers metric, advance and bitmap queries through
 * stb_truetype. LoadFile and FromBytes each fill a Data and pass it to Open, which checks the
 * bytes before the constructor reads the vertical metrics from them. Later queries take values in
 * font units and multiply them by Scale. Lookup fills its cache from const methods without a lock,
 * so one face must not be queried from several threads at once.
 */
#include "platform/ui/text/FontFace.h"

#include <cmath>
#include <limits>
#include <span>

#include "platform/ui/text/FontFileMapping.h"

// stb_truetype stays private to this file (static functions), so another
// module that also compiles it cannot clash with it at link time.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace Engine {

// The face's TrueType bytes: a read-only mapping of its file, or bytes handed over in memory.
struct FontFace::Data {
    FontFileMapping mapping;
    std::vector<std::uint8_t> owned;
    // Views either `mapping` or `owned`. stb_truetype keeps a raw pointer to these bytes in
    // `info`, so they must stay in place for as long as the face lives.
    std::span<const std::uint8_t> bytes;
    stbtt_fontinfo info{};
};

FontFace::FontFace(std::string faceName, std::unique_ptr<Data> faceData) : name(std::move(faceName)), data(std::move(faceData)) {
    // `info` must already be initialised, which Open does before it constructs the face.
    stbtt_GetFontVMetrics(&data->info, &ascentUnits, &descentUnits, &lineGapUnits);
}

// Defined here because unique_ptr needs the complete Data to destroy it.
FontFace::~FontFace() = default;

Result<std::shared_ptr<FontFace>> FontFace::LoadFile(const std::filesystem::path& file) {
    Result<FontFileMapping> mapping = FontFileMapping::Map(file);
    if (!mapping) return Error{mapping.ErrorText()};
    auto faceData = std::make_unique<Data>();
    faceData->mapping = std::move(mapping).Value();
    // Taken from the mapping after its move into Data; passing on the unique_ptr later does not
    // move Data itself.
    faceData->bytes = faceData->mapping.Bytes();
    return Open(std::move(faceData), file.string());
}

Result<std::shared_ptr<FontFace>> FontFace::FromBytes(std::vector<std::uint8_t> bytes, const std::string& faceName) {
    auto faceData = std::make_unique<Data>();
    faceData->owned = std::move(bytes);
    faceData->bytes = faceData->owned;
    return Open(std::move(faceData), faceName);
}

Result<std::shared_ptr<FontFace>> FontFace::Open(std::unique_ptr<Data> faceData, const std::string& faceName) {
    if (faceData->bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return Error{faceName + ": font file too large"};
    const unsigned char* raw = faceData->bytes.data();
    // stb_truetype is not told the length, so data shorter than the 12-byte TrueType header must
    // be refused before it reads any.
    if (faceData->bytes.size() < 12) return Error{faceName + ": not a TrueType font"};
    const int offset = stbtt_GetFontOffsetForIndex(raw, 0);
    if (offset < 0 || !stbtt_InitFont(&faceData->info, raw, offset)) return Error{faceName + ": not a TrueType font"};
    // The constructor is private, so make_shared could not call it.
    return std::shared_ptr<FontFace>(new FontFace(faceName, std::move(faceData)));
}

float FontFace::Scale(int pixelSize) const {
    // With 2048 units per em and 16 pixels the scale is 16 / 2048, so an advance of 1024 units
    // becomes 8 pixels.
    return stbtt_ScaleForMappingEmToPixels(&data->info, static_cast<float>(pixelSize));
}

float FontFace::Ascent(int pixelSize) const { return static_cast<float>(ascentUnits) * Scale(pixelSize); }

float FontFace::Descent(int pixelSize) const { return static_cast<float>(descentUnits) * Scale(pixelSize); }

float FontFace::LineHeight(int pixelSize) const {
    // The descent is negative, so subtracting it adds its depth: 1900 - (-500) + 0 gives 2400
    // units.
    return static_cast<float>(ascentUnits - descentUnits + lineGapUnits) * Scale(pixelSize);
}

// The returned reference stays valid as later code points are added: the table is fixed and
// unordered_map does not move its elements when it rehashes.
const FontFace::Glyph& FontFace::Lookup(char32_t codepoint) const {
    auto find = [this](char32_t cp) {
        Glyph glyph;
        glyph.index = stbtt_FindGlyphIndex(&data->info, static_cast<int>(cp));
        int leftBearing = 0;
        stbtt_GetGlyphHMetrics(&data->info, glyph.index, &glyph.advanceUnits, &leftBearing);
        return glyph;
    };
    if (codepoint < ascii.size()) {
        if (!asciiKnown[codepoint]) {
            ascii[codepoint] = find(codepoint);
            asciiKnown[codepoint] = true;
        }
        return ascii[codepoint];
    }
    const auto it = others.find(codepoint);
    if (it != others.end()) return it->second;
    return others.emplace(codepoint, find(codepoint)).first->second;
}

float FontFace::Advance(char32_t codepoint, int pixelSize) const {
    return static_cast<float>(Lookup(codepoint).advanceUnits) * Scale(pixelSize);
}

void FontFace::Rasterize(char32_t codepoint, int pixelSize, GlyphBitmap& out) const {
    const int glyph = Lookup(codepoint).index;
    const float scale = Scale(pixelSize);
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    // A glyph without an outline, such as a space, must still reset `out`, which may hold the
    // previous glyph.
    if (stbtt_IsGlyphEmpty(&data->info, glyph)) {
        out.width = out.height = out.left = out.top = 0;
        out.pixels.clear();
        return;
    }
    stbtt_GetGlyphBitmapBox(&data->info, glyph, scale, scale, &x0, &y0, &x1, &y1);
    out.width = x1 - x0;
    out.height = y1 - y0;
    out.left = x0;
    out.top = y0;
    out.pixels.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height), 0);
    if (out.width > 0 && out.height > 0) {
        stbtt_MakeGlyphBitmap(&data->info, out.pixels.data(), out.width, out.height, out.width, scale, scale, glyph);
    }
}

}  // namespace Engine
