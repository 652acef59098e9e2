#pragma once
// Lays a string out in a rectangle as glyph quads: line breaks at spaces (or
// inside a word that does not fit a line by itself), alignment, line spacing,
// truncation of lines below the rectangle, best fit (the largest size in a
// range at which the text fits whole) and an ellipsis that marks a text cut
// to fit (the last line shown ends in "…"). Sizes are in canvas units; glyphs are
// rendered at the size times the canvas's pixels per unit so that they stay
// sharp on a scaled canvas. The generator keeps its working buffers between
// calls, so laying out again allocates nothing once they are large enough.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/graphics/Color32.h"
#include "platform/graphics/Rect.h"
#include "platform/graphics/UIVertex.h"
#include "platform/ui/NamedEnumCodec.h"
#include "platform/ui/text/FontStyle.h"
#include "platform/ui/text/TextAnchor.h"

namespace Engine {

class Font;

/// Wrap breaks lines that are wider than the rectangle; Overflow lets them run on.
enum class HorizontalWrapMode : std::uint8_t { Wrap, Overflow };
inline constexpr std::array<std::string_view, 2> HorizontalWrapModeNames{"Wrap", "Overflow"};
template <>
struct FieldCodec<HorizontalWrapMode> : NamedEnumCodec<HorizontalWrapMode, HorizontalWrapModeNames> {};

/// Truncate leaves out the lines below the rectangle; Overflow shows them.
enum class VerticalWrapMode : std::uint8_t { Truncate, Overflow };
inline constexpr std::array<std::string_view, 2> VerticalWrapModeNames{"Truncate", "Overflow"};
template <>
struct FieldCodec<VerticalWrapMode> : NamedEnumCodec<VerticalWrapMode, VerticalWrapModeNames> {};

struct TextSettings {
    Font* font = nullptr;
    int fontSize = 14;
    FontStyle style = FontStyle::Normal;
    /// Multiplies the font's line height.
    float lineSpacing = 1.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool bestFit = false;
    /// A text that does not fit whole (lines left out below the rectangle, or
    /// a line wider than it under horizontal Overflow) ends its last line
    /// shown in "…", with as much of that line before it as fits the width.
    bool ellipsis = false;
    int minSize = 10;
    int maxSize = 40;
    /// Screen pixels per canvas unit.
    float pixelsPerUnit = 1.0f;
    Color32 color{255, 255, 255, 255};
};

class TextGenerator {
public:
    /// Appends the quads of `text` laid out in `rect` (top-left, top-right,
    /// bottom-right, bottom-left per glyph; glyphs without pixels, like spaces,
    /// get none) and returns the font size used. Asks the font for the glyphs.
    int Populate(std::string_view text, const TextSettings& settings, const Rect& rect, std::vector<UIVertex>& out);
    /// Whether the last Populate left part of the text out: lines below the
    /// rectangle, or (with the ellipsis) characters of a line cut to fit.
    [[nodiscard]] bool Cut() const { return cut; }

private:
    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;
        /// The line is cut and drawn with "…" after its characters.
        bool ellipsis = false;
    };
    struct Metrics {
        int pixelSize;
        float unitsPerPixel;
        float ascent;
        float descent;
        float lineHeight;
    };

    Metrics MetricsAt(int size, const TextSettings& settings) const;
    /// Breaks the code points into lines at `size`; true when they fit the rectangle whole.
    bool BreakLines(const Metrics& metrics, const TextSettings& settings, const Rect& rect);
    float LineWidth(std::size_t begin, std::size_t end) const;
    int BestFitSize(const TextSettings& settings, const Rect& rect);
    std::size_t LinesThatFit(const Metrics& metrics, float height) const;
    /// Shortens `line` until its characters and "…" after them fit `maxWidth`.
    void EndWithEllipsis(Line& line, float ellipsisAdvance, float maxWidth) const;

    std::vector<char32_t> codepoints;
    std::vector<float> advances;
    std::vector<Line> lines;
    bool cut = false;
};

}  // namespace Engine
