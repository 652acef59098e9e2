/*
 * Lays out UTF-8 text in a rectangle and appends four vertices for each glyph that has a visible
 * box. Populate decodes the text, settles the size, breaks and shortens the lines, requests the
 * glyphs and then emits the quads. The steps share `codepoints`, `advances` and `lines`;
 * BreakLines overwrites the last two, so its final call must use the chosen size. Layout runs in
 * canvas units while glyphs are in whole pixel sizes, and Metrics carries the factor between them.
 */
#include "platform/ui/text/TextGenerator.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/ui/text/Font.h"
#include "platform/ui/text/Utf8.h"

namespace Engine {
namespace {

// Layout tolerance in canvas units: widths and heights that equal the
// rectangle up to rounding still fit.
constexpr float Slack = 1e-3f;

bool IsSpace(char32_t c) { return c == U' '; }

constexpr char32_t Ellipsis = U'\u2026';

}  // namespace

// Rounds to a whole pixel size and measures at that size, so the layout matches the glyphs drawn.
// Size 15 at 1.5 pixels per unit is 22.5, rounded to 23 pixels, or 15.33 units. The font must not
// be null.
TextGenerator::Metrics TextGenerator::MetricsAt(int size, const TextSettings& settings) const {
    const float perUnit = settings.pixelsPerUnit > 0 ? settings.pixelsPerUnit : 1.0f;
    Metrics m;
    m.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * perUnit)));
    m.unitsPerPixel = 1.0f / perUnit;
    m.ascent = settings.font->Ascent(m.pixelSize, settings.style) * m.unitsPerPixel;
    m.descent = settings.font->Descent(m.pixelSize, settings.style) * m.unitsPerPixel;
    m.lineHeight = settings.font->LineHeight(m.pixelSize, settings.style) * m.unitsPerPixel * settings.lineSpacing;
    return m;
}

// Sums the advances of [begin, end) without trailing spaces; a range of spaces alone is 0 wide.
// Needs `advances` from BreakLines.
float TextGenerator::LineWidth(std::size_t begin, std::size_t end) const {
    while (end > begin && IsSpace(codepoints[end - 1])) --end;
    float width = 0.0f;
    for (std::size_t i = begin; i < end; ++i) width += advances[i];
    return width;
}

// Breaks the text greedily in one pass and tells whether it fits with no word split. Lines are
// half-open index ranges; the newline or space at which a line breaks belongs to neither line.
bool TextGenerator::BreakLines(const Metrics& metrics, const TextSettings& settings, const Rect& rect) {
    advances.resize(codepoints.size());
    for (std::size_t i = 0; i < codepoints.size(); ++i) {
        advances[i] = settings.font->Advance(codepoints[i], metrics.pixelSize, settings.style) * metrics.unitsPerPixel;
    }
    lines.clear();
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    const float maxWidth = rect.Width() + Slack;
    bool wordsWhole = true;
    std::size_t begin = 0;
    std::size_t lastSpace = 0;
    bool hasSpace = false;
    float width = 0.0f;
    for (std::size_t i = 0; i < codepoints.size(); ++i) {
        const char32_t c = codepoints[i];
        if (c == U'\n') {
            lines.push_back({begin, i, LineWidth(begin, i)});
            begin = i + 1;
            width = 0.0f;
            hasSpace = false;
            continue;
        }
        // Spaces may hang over the edge; anything else that overflows starts a new
        // line at the last space, or here when the word alone is too long.
        while (wrap && i > begin && !IsSpace(c) && width + advances[i] > maxWidth) {
            // With advances of 10 and a width of 50, "aaa bbb" overflows at index 5 (50 + 10): the
            // line [0, 3) is stored, the next begins at 4 and `width` restarts at 10 for the "b"
            // carried over.
            if (hasSpace) {
                lines.push_back({begin, lastSpace, LineWidth(begin, lastSpace)});
                begin = lastSpace + 1;
            } else {
                // The loop requires i > begin, so this line holds at least one character, even in
                // a rectangle narrower than that character.
                lines.push_back({begin, i, LineWidth(begin, i)});
                begin = i;
                wordsWhole = false;
            }
            hasSpace = false;
            width = 0.0f;
            for (std::size_t j = begin; j < i; ++j) width += advances[j];
        }
        if (IsSpace(c)) {
            lastSpace = i;
            hasSpace = true;
        }
        width += advances[i];
    }
    // Stored even when empty: "a" followed by a newline gives two lines.
    lines.push_back({begin, codepoints.size(), LineWidth(begin, codepoints.size())});

    const bool tallEnough = LinesThatFit(metrics, rect.Height()) >= lines.size();
    bool narrowEnough = wordsWhole;
    // Catches unwrapped lines, and single characters wider than the rectangle.
    for (const Line& line : lines) narrowEnough = narrowEnough && line.width <= maxWidth;
    return tallEnough && narrowEnough;
}

// The first line needs only ascent minus descent, each further one a full line height. With ascent
// 12, descent -3, line height 18 and height 50, floor(35 / 18) = 1 more line fits, so the result
// is 2.
std::size_t TextGenerator::LinesThatFit(const Metrics& metrics, float height) const {
    const float first = metrics.ascent - metrics.descent;
    if (height + Slack < first) return 0;
    if (metrics.lineHeight <= 0) return lines.size();
    return 1 + static_cast<std::size_t>(std::floor((height + Slack - first) / metrics.lineHeight));
}

// Five characters of 10 with an ellipsis of 10 and a maximum of 35 shrink to two, giving a width
// of 30. If even the ellipsis alone is too wide, the line ends up empty but keeps it.
void TextGenerator::EndWithEllipsis(Line& line, float ellipsisAdvance, float maxWidth) const {
    line.ellipsis = true;
    // The line's own trailing spaces are no part of its width; a space left before "…" is dropped too.
    while (line.end > line.begin && (LineWidth(line.begin, line.end) + ellipsisAdvance > maxWidth || IsSpace(codepoints[line.end - 1]))) {
        --line.end;
    }
    line.width = LineWidth(line.begin, line.end) + ellipsisAdvance;
}

// Binary search that relies on smaller sizes fitting whenever a larger one does. For 10 to 40 it
// tries 40, then 25, then 33 if 25 fits. `lines` and `advances` are left at the last size tried,
// not the one returned.
int TextGenerator::BestFitSize(const TextSettings& settings, const Rect& rect) {
    int low = std::max(1, std::min(settings.minSize, settings.maxSize));
    int high = std::max(low, settings.maxSize);
    if (BreakLines(MetricsAt(high, settings), settings, rect)) return high;
    // The largest size that fits, or the minimum when none does.
    int best = low;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        if (BreakLines(MetricsAt(middle, settings), settings, rect)) {
            best = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return best;
}

// Appends to `out` without clearing it and returns the font size used. With no font or no
// characters it adds nothing and returns the configured size.
int TextGenerator::Populate(std::string_view text, const TextSettings& settings, const Rect& rect, std::vector<UIVertex>& out) {
    DecodeUtf8(text, codepoints);
    // Leaves a CR LF pair as one line break.
    std::erase(codepoints, U'\r');
    cut = false;
    if (!settings.font || codepoints.empty()) return settings.fontSize;

    const int size = settings.bestFit ? BestFitSize(settings, rect) : settings.fontSize;
    const Metrics metrics = MetricsAt(size, settings);
    BreakLines(metrics, settings, rect);
    std::size_t visible = lines.size();
    if (settings.verticalOverflow == VerticalWrapMode::Truncate) visible = std::min(visible, LinesThatFit(metrics, rect.Height()));
    cut = visible < lines.size();
    // Also keeps `visible - 1` below from wrapping around.
    if (visible == 0) return size;

    Font& font = *settings.font;
    if (settings.ellipsis) {
        const float ellipsisAdvance = font.Advance(Ellipsis, metrics.pixelSize, settings.style) * metrics.unitsPerPixel;
        const float maxWidth = rect.Width() + Slack;
        for (std::size_t k = 0; k < visible; ++k) {
            Line& line = lines[k];
            // Only the last line shown stands for the lines left out below it.
            if (line.width > maxWidth || (cut && k + 1 == visible)) {
                // Remembered so that `cut` is also set when a line that is too wide loses
                // characters though all lines fit in height.
                const std::size_t whole = line.end;
                EndWithEllipsis(line, ellipsisAdvance, maxWidth);
                cut = cut || line.end < whole;
            }
        }
        const char32_t mark = Ellipsis;
        font.RequestCodepoints(std::span<const char32_t>(&mark, 1), metrics.pixelSize, settings.style);
    }
    // All glyphs are requested before any texture coordinate is read: a request that grows the
    // texture changes the coordinates of earlier glyphs, and quads already emitted would point at
    // the wrong place.
    const std::span<const char32_t> all(codepoints);
    for (std::size_t k = 0; k < visible; ++k) {
        font.RequestCodepoints(all.subspan(lines[k].begin, lines[k].end - lines[k].begin), metrics.pixelSize, settings.style);
    }

    // Three lines of height 18 with ascent 12 and descent -3 take 2 * 18 + 15 = 51 units.
    const float blockHeight = static_cast<float>(visible - 1) * metrics.lineHeight + (metrics.ascent - metrics.descent);
    // y points up, so the free space is taken off the top edge. When the block is taller than the
    // rectangle, that space is negative and a middle alignment overflows equally at both ends.
    const float top = rect.Max().y - (rect.Height() - blockHeight) * VerticalShare(settings.alignment);
    const float horizontal = HorizontalShare(settings.alignment);
    const float scale = metrics.unitsPerPixel;
    GlyphInfo glyph;
    UIVertex v;
    v.color = settings.color;
    for (std::size_t k = 0; k < visible; ++k) {
        const Line& line = lines[k];
        const float baseline = top - metrics.ascent - static_cast<float>(k) * metrics.lineHeight;
        float pen = rect.Min().x + (rect.Width() - line.width) * horizontal;
        // The one index past the line's end stands for the ellipsis.
        const std::size_t last = line.ellipsis ? line.end + 1 : line.end;
        for (std::size_t i = line.begin; i < last; ++i) {
            const char32_t c = i < line.end ? codepoints[i] : Ellipsis;
            if (font.GetCharacterInfo(c, glyph, metrics.pixelSize, settings.style) && glyph.Width() > 0 &&
                glyph.Height() > 0) {
                const float x0 = pen + static_cast<float>(glyph.minX) * scale;
                const float x1 = pen + static_cast<float>(glyph.maxX) * scale;
                const float y0 = baseline + static_cast<float>(glyph.minY) * scale;
                const float y1 = baseline + static_cast<float>(glyph.maxY) * scale;
                // Corners run clockwise from the top left.
                v.position = {x0, y1, 0};
                v.uv = glyph.uvTopLeft;
                out.push_back(v);
                v.position = {x1, y1, 0};
                v.uv = glyph.uvTopRight;
                out.push_back(v);
                v.position = {x1, y0, 0};
                v.uv = glyph.uvBottomRight;
                out.push_back(v);
                v.position = {x0, y0, 0};
                v.uv = glyph.uvBottomLeft;
                out.push_back(v);
            }
            // The ellipsis has no entry in `advances`, and nothing follows it on the line.
            if (i < line.end) pen += advances[i];
        }
    }
    return size;
}

}  // namespace Engine
