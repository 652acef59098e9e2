#pragma once
// One TrueType face (regular, bold, ...) read with stb_truetype: vertical
// metrics, advances and glyph bitmaps at a pixel size. A pixel size is the
// height of the em square in pixels.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Result.h"

namespace Engine {

/// A glyph's coverage bitmap, top row first, `width` bytes per row, with its
/// offset from the pen position (left edge; top edge measured downwards from the baseline).
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> pixels;
};

class FontFace {
public:
    /// Maps a TrueType file read-only (no heap copy); the error names the file.
    static Result<std::shared_ptr<FontFace>> LoadFile(const std::filesystem::path& file);
    /// A face over TrueType bytes; `name` is used in errors.
    static Result<std::shared_ptr<FontFace>> FromBytes(std::vector<std::uint8_t> bytes, const std::string& name);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& Name() const { return name; }

    /// Distance from the baseline to the top of the tallest glyphs, in pixels.
    float Ascent(int pixelSize) const;
    /// Distance from the baseline to the bottom of the lowest glyphs; negative.
    float Descent(int pixelSize) const;
    /// Baseline-to-baseline distance of single-spaced lines.
    float LineHeight(int pixelSize) const;
    /// Pen advance of `codepoint` in pixels.
    float Advance(char32_t codepoint, int pixelSize) const;
    /// Renders `codepoint` (the face's missing-glyph box when it has none).
    void Rasterize(char32_t codepoint, int pixelSize, GlyphBitmap& out) const;

private:
    struct Data;
    struct Glyph {
        int index = 0;
        int advanceUnits = 0;
    };
    FontFace(std::string name, std::unique_ptr<Data> data);
    /// Checks the bytes `data` holds and makes the face over them.
    static Result<std::shared_ptr<FontFace>> Open(std::unique_ptr<Data> data, const std::string& name);
    float Scale(int pixelSize) const;
    [[nodiscard]] const Glyph& Lookup(char32_t codepoint) const;

    std::string name;
    std::unique_ptr<Data> data;
    int ascentUnits = 0;
    int descentUnits = 0;
    int lineGapUnits = 0;
    // Glyph indices and advances are looked up once per code point; the common
    // ASCII range is a table, the rest a map.
    mutable std::array<Glyph, 128> ascii{};
    mutable std::array<bool, 128> asciiKnown{};
    mutable std::unordered_map<char32_t, Glyph> others;
};

}  // namespace Engine
