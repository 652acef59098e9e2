/*
 * Checks the meshes a Text component builds: where its glyph quads land, how lines wrap, are cut
 * or end in an ellipsis, which size best fit picks, and what a growing font texture does to the
 * text. The tests share one label in a 300 x 100 rectangle at font size 20. Each sets a string and
 * options, calls Mesh() for the vertex stream and compares that with values worked out from the
 * font's own metrics. Glyphs are looked up after Mesh(), since building the mesh is what gets them
 * rendered. The helpers rely on four vertices a quad, in the corner order the first test pins
 * down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/layout/CanvasScaler.h"
#include "platform/ui/widgets/MeshEffect.h"
#include "platform/ui/widgets/Text.h"
#include "tests/common/CaseName.h"
#include "tests/platform/ui/UiFixture.h"

using namespace Engine;

namespace {

/// Keeps a copy of the stream it is given.
class RecordingEffect final : public MeshEffect {
public:
    static constexpr std::string_view TypeName = "TestRecordingEffect";
    // Copies without changing anything, so the label's mesh stays as the layout made it. A later
    // call replaces the copy.
    void ModifyMesh(std::vector<UIVertex>& vertices) override { seen = vertices; }
    std::vector<UIVertex> seen;
};

// Starts inside out, so the first vertex sets both corners. Without vertices it stays that way,
// with min above max.
struct Bounds {
    Vec2 min{1e9f};
    Vec2 max{-1e9f};
};

Bounds BoundsOf(const std::vector<UIVertex>& vertices) {
    Bounds b;
    for (const UIVertex& v : vertices) {
        // The conversion to Vec2 drops z, so depth plays no part in the bounds.
        b.min = glm::min(b.min, Vec2(v.position));
        b.max = glm::max(b.max, Vec2(v.position));
    }
    return b;
}

/// Lines of glyph quads: quads whose bottom edges lie within a few units of each other share a line.
std::size_t LineCount(const std::vector<UIVertex>& vertices) {
    std::vector<float> bottoms;
    // Vertex 3 is the quad's bottom-left corner.
    for (std::size_t i = 0; i < vertices.size(); i += 4) bottoms.push_back(vertices[i + 3].position.y);
    std::sort(bottoms.begin(), bottoms.end());
    // Only neighbours are compared, hence the sort before. Letters such as y hang below the
    // others, which the tolerance absorbs: bottoms 36, 40, 41 and 60 leave 36 and 60, two lines.
    // Lines must therefore lie clearly more than 8 units apart, which limits how small a font this
    // can count.
    const auto end = std::unique(bottoms.begin(), bottoms.end(), [](float a, float b) { return std::abs(a - b) < 8.0f; });
    return static_cast<std::size_t>(end - bottoms.begin());
}

// A text in a 300 x 100 rectangle whose lower-left corner is at (0, 0) of its
// own space (pivot lower-left), on an unscaled canvas.
class TextLayout : public Testing::UiFixture {
protected:
    TextLayout() {
        text.SetFontSize(20);
        font = text.GetFont();
    }
    // ASSERT macros return from the function they stand in, which a constructor does not permit,
    // so the font fetched there is checked here. A failure keeps the test body from running with a
    // null font.
    void SetUp() override { ASSERT_NE(font, nullptr); }

    /// Pen start of the first line as the layout should place it.
    float LineStart(const std::string& line, float share) const {
        float width = 0;
        for (char c : line) width += font->Advance(static_cast<char32_t>(c), 20);
        return (300.0f - width) * share;
    }

    // Must stay above `text`: members are initialised in the order they are declared, and the
    // label is made on this canvas.
    SceneObject& canvas = MakeCanvas();
    Text& text = MakeAt<Text>("Label", canvas, {100, 100, 300, 100});
    std::shared_ptr<Font> font;
};

struct AlignCase {
    const char* name;
    TextAnchor anchor;
    float horizontal;  // share of the free width left of the line
    float vertical;    // share of the free height above the line
};
// TextLayout already is a gtest fixture, so only the parameter interface is added to it.
class TextAlignment : public TextLayout, public ::testing::WithParamInterface<AlignCase> {};

}  // namespace

TEST_F(TextLayout, MeshEffectsSeeOneQuadPerGlyphFromTopLeftClockwise) {
    Engine::RegisterComponent<RecordingEffect>();
    auto& effect = *text.Object().AddComponent<RecordingEffect>();
    text.SetText("Hi y");
    text.Mesh();
    // Three quads of four vertices. Fatal, because the loop below indexes up to vertex 11.
    ASSERT_EQ(effect.seen.size(), 12u) << "H, i and y; the space has no quad";

    // y grows upwards and the rectangle's top is at 100, so the first baseline lies one ascent
    // below that.
    const float baseline = 100.0f - font->Ascent(20);
    float pen = 0.0f;
    const char32_t glyphs[] = {U'H', U'i', U' ', U'y'};
    // Counted apart from the characters, because the space moves the pen but adds no quad: y is
    // the fourth character, yet its vertices are 8 to 11.
    std::size_t quad = 0;
    for (char32_t c : glyphs) {
        GlyphInfo info;
        ASSERT_TRUE(font->GetCharacterInfo(c, info, 20));
        if (c != U' ') {
            SCOPED_TRACE(testing::Message() << "glyph " << static_cast<char>(c));
            const UIVertex* v = &effect.seen[quad * 4];
            const float left = pen + static_cast<float>(info.minX);
            const float right = pen + static_cast<float>(info.maxX);
            const float top = baseline + static_cast<float>(info.maxY);
            const float bottom = baseline + static_cast<float>(info.minY);
            // Compared exactly, without a tolerance, so the layout has to place the first line's
            // pen at whole advances from 0 just as this loop does.
            EXPECT_EQ(Vec2(v[0].position), Vec2(left, top));
            EXPECT_EQ(Vec2(v[1].position), Vec2(right, top));
            EXPECT_EQ(Vec2(v[2].position), Vec2(right, bottom));
            EXPECT_EQ(Vec2(v[3].position), Vec2(left, bottom));
            // Each corner is paired with its own texture corner, so a mirrored or turned glyph
            // fails even when its quad is in the right place.
            EXPECT_EQ(v[0].uv, info.uvTopLeft);
            EXPECT_EQ(v[1].uv, info.uvTopRight);
            EXPECT_EQ(v[2].uv, info.uvBottomRight);
            EXPECT_EQ(v[3].uv, info.uvBottomLeft);
            ++quad;
        }
        pen += info.advance;
    }
}

TEST_P(TextAlignment, PlacesTheLinesInTheRectangle) {
    const AlignCase& c = GetParam();
    text.SetText("Hello");
    text.SetAlignment(c.anchor);
    const std::vector<UIVertex>& stream = text.Mesh();
    GlyphInfo h;
    ASSERT_TRUE(font->GetCharacterInfo('H', h, 20));
    const float lineHeight = font->Ascent(20) - font->Descent(20);
    // Takes the free height above the line first, then the ascent. With an ascent of 19 and a
    // descent of -5 the line is 24 high and 76 is free: the baseline is at 81 for share 0, at 43
    // for 0.5 and at 5 for 1, where the descent just reaches the bottom edge.
    const float baseline = 100.0f - (100.0f - lineHeight) * c.vertical - font->Ascent(20);
    // H is the first glyph, so vertex 0 is its top-left corner: the pen start plus minX, and below
    // it the baseline plus maxY.
    EXPECT_NEAR(stream[0].position.x, LineStart("Hello", c.horizontal) + static_cast<float>(h.minX), 1e-3f);
    EXPECT_NEAR(stream[0].position.y, baseline + static_cast<float>(h.maxY), 1e-3f);
}

// Together the cases use the shares 0, 0.5 and 1 on both axes.
INSTANTIATE_TEST_SUITE_P(Anchors, TextAlignment,
                         ::testing::Values(AlignCase{"UpperLeft", TextAnchor::UpperLeft, 0, 0},
                                           AlignCase{"UpperCenter", TextAnchor::UpperCenter, 0.5f, 0},
                                           AlignCase{"UpperRight", TextAnchor::UpperRight, 1, 0},
                                           AlignCase{"MiddleLeft", TextAnchor::MiddleLeft, 0, 0.5f},
                                           AlignCase{"MiddleCenter", TextAnchor::MiddleCenter, 0.5f, 0.5f},
                                           AlignCase{"LowerRight", TextAnchor::LowerRight, 1, 1}),
                         Testing::CaseName());

TEST_F(TextLayout, LongTextWrapsAtSpacesAndIsCutBelowTheRectangle) {
    text.SetText("one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen "
                 "seventeen eighteen nineteen twenty");
    const std::vector<UIVertex> wrapped = text.Mesh();
    const Bounds b = BoundsOf(wrapped);
    EXPECT_GE(b.min.x, 0.0f);
    EXPECT_LE(b.max.x, 300.0f) << "no line is wider than the rectangle";
    EXPECT_GE(b.min.y, 0.0f) << "lines that do not fit are left out";
    const std::size_t shown = LineCount(wrapped);
    EXPECT_EQ(shown, static_cast<std::size_t>((100.0f - (font->Ascent(20) - font->Descent(20))) / font->LineHeight(20)) + 1);

    // Wrapping stays on, so the same lines are made, but those below the rectangle are now kept
    // and reach negative y.
    text.SetVerticalOverflow(VerticalWrapMode::Overflow);
    EXPECT_GT(LineCount(text.Mesh()), shown);
    EXPECT_LT(BoundsOf(text.Mesh()).min.y, 0.0f);

    // There is no space to wrap at. Vertical overflow is still on, so none of the pieces is
    // dropped for lack of height.
    text.SetText("averyveryveryverylongwordthatcannotfitinthreehundredunits");
    EXPECT_LE(BoundsOf(text.Mesh()).max.x, 300.0f) << "a word longer than a line is broken";
    text.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_EQ(LineCount(text.Mesh()), 1u);
    EXPECT_GT(BoundsOf(text.Mesh()).max.x, 300.0f);
}

TEST_F(TextLayout, TheEllipsisEndsTheLastLineShownOfATextCutToFit) {
    GlyphInfo mark;
    // Captures `mark` by reference, so it gives a meaningful count only after GetCharacterInfo has
    // filled `mark` below.
    const auto ellipsisQuads = [&](const std::vector<UIVertex>& stream) {
        // The "…" glyph is the only one whose texture coordinates are the ellipsis's.
        int found = 0;
        for (std::size_t i = 0; i < stream.size(); i += 4) found += stream[i].uv == mark.uvTopLeft ? 1 : 0;
        return found;
    };
    const std::string longText = "one two three four five six seven eight nine ten eleven twelve thirteen fourteen "
                                 "fifteen sixteen seventeen eighteen nineteen twenty";
    text.SetText(longText);
    // The vertex count without an ellipsis, the yardstick for the marked text further down.
    const std::size_t plain = text.Mesh().size();
    EXPECT_TRUE(text.Cut()) << "lines below the rectangle are left out";

    text.SetEllipsis(true);
    const std::vector<UIVertex> marked = text.Mesh();
    ASSERT_TRUE(font->GetCharacterInfo(U'\u2026', mark, 20)) << "the ellipsis glyph is rendered with the text";
    EXPECT_EQ(ellipsisQuads(marked), 1);
    EXPECT_EQ(LineCount(marked), LineCount(text.Mesh())) << "no line more than without it";
    const Bounds b = BoundsOf(marked);
    EXPECT_LE(b.max.x, 300.0f) << "the last line with its ellipsis still fits the width";
    EXPECT_GE(b.min.y, 0.0f);
    // The ellipsis adds one quad at most; the total may also shrink, as characters give way to
    // make room for it.
    EXPECT_LE(marked.size(), plain + 4);
    // The ellipsis is the last quad: it follows the last line's characters.
    EXPECT_EQ(marked[marked.size() - 4].uv, mark.uvTopLeft);
    EXPECT_TRUE(text.Cut());

    text.SetText("one two three");
    EXPECT_EQ(ellipsisQuads(text.Mesh()), 0) << "a text that fits whole shows no ellipsis";
    EXPECT_FALSE(text.Cut());

    // One line running past the right edge is cut at the width, with the ellipsis inside it.
    text.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    // The ellipsis is still enabled, and that makes the difference: without it, horizontal
    // overflow lets a line run past 300, as the wrapping test shows.
    text.SetText(longText);
    const std::vector<UIVertex> oneLine = text.Mesh();
    EXPECT_EQ(LineCount(oneLine), 1u);
    EXPECT_EQ(ellipsisQuads(oneLine), 1);
    EXPECT_LE(BoundsOf(oneLine).max.x, 300.0f);
    EXPECT_GT(BoundsOf(oneLine).max.x, 250.0f) << "as much of the line as fits";
    EXPECT_TRUE(text.Cut());
}

TEST_F(TextLayout, BestFitTakesTheLargestSizeThatFits) {
    text.SetResizeTextForBestFit(true);
    text.SetResizeTextMinSize(8);
    text.SetResizeTextMaxSize(60);
    text.SetText("Hi");
    text.Mesh();
    EXPECT_EQ(text.FittedFontSize(), 60) << "a short text fits at the maximum";

    text.SetText("one two three four five six seven eight nine ten eleven twelve");
    // Copied, because its size is compared again after the text has been rebuilt at another size.
    const std::vector<UIVertex> fitted = text.Mesh();
    const int size = text.FittedFontSize();
    // Strictly between the limits, so the size comes from the search and is not just one of its
    // ends.
    EXPECT_GT(size, 8);
    EXPECT_LT(size, 60);
    const Bounds b = BoundsOf(fitted);
    EXPECT_GE(b.min.y, 0.0f);
    EXPECT_LE(b.max.x, 300.0f);
    // The twelve words have 51 letters, and the spaces between them add no quads.
    EXPECT_EQ(fitted.size(), 4u * 51) << "every letter is shown";

    // One size larger no longer fits whole.
    text.SetResizeTextForBestFit(false);
    // Overflowing lines are cut here, so a size that is too large shows up as missing quads. This
    // proves the fitted size was the largest.
    text.SetFontSize(size + 1);
    EXPECT_LT(text.Mesh().size(), fitted.size());

    // The font size is still the one set above, so the 8 expected below comes from the limits of
    // best fit and not from SetFontSize.
    text.SetResizeTextForBestFit(true);
    text.SetText(std::string(400, 'x'));
    text.Mesh();
    EXPECT_EQ(text.FittedFontSize(), 8) << "the minimum when nothing fits";
}

TEST_F(TextLayout, GlyphsAreRenderedAtTheCanvasPixelDensity) {
    canvas.AddComponent<CanvasScaler>()->SetScaleFactor(2.0f);
    // Lets the new scale reach the canvas before the mesh is built.
    Frame();
    text.SetText("H");
    const std::vector<UIVertex>& stream = text.Mesh();
    GlyphInfo sharp;
    ASSERT_TRUE(font->GetCharacterInfo('H', sharp, 40)) << "rendered at 2 x 20 pixels";
    // The top edge's length: a glyph 28 pixels wide at size 40 must span 14 canvas units.
    EXPECT_NEAR(stream[1].position.x - stream[0].position.x, static_cast<float>(sharp.Width()) / 2.0f, 1e-4f)
        << "and placed in canvas units";
}

TEST_F(TextLayout, AGrowingFontTextureRebuildsTheTextAndTellsItsListeners) {
    // A font of its own, so that its texture starts small; set after a time without a font.
    Result<std::shared_ptr<Font>> own = Font::Load("Own", FontFiles::DejaVuSans());
    ASSERT_TRUE(own) << own.ErrorText();
    text.SetFont(nullptr);
    text.SetFont(own.Value());
    text.SetText("Hi");
    text.Mesh();
    int dirtied = 0;
    // Subscribed after the first build, so only what the texture's growth causes is counted.
    text.MaterialDirtied().Add([&] { ++dirtied; });
    // Mesh() has cleared the flag; otherwise the check after the request would prove nothing.
    ASSERT_FALSE(text.VerticesDirty());

    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // Requested straight from the font and at a size the label does not use, so the label can
    // learn of it only through the font.
    own.Value()->RequestCharactersInTexture(alphabet, 90);
    EXPECT_TRUE(text.VerticesDirty());
    EXPECT_EQ(dirtied, 1);

    text.Object().SetActive(false);
    // A new size, since the glyphs of size 90 are already in the texture and asking for them again
    // would add nothing.
    own.Value()->RequestCharactersInTexture(alphabet, 91);
    EXPECT_EQ(dirtied, 1) << "an inactive text does not listen";
}

TEST_F(TextLayout, ATextShownAgainAfterTheTextureGrewUsesTheNewGlyphPlaces) {
    Result<std::shared_ptr<Font>> own = Font::Load("Own", FontFiles::DejaVuSans());
    ASSERT_TRUE(own) << own.ErrorText();
    text.SetFont(own.Value());
    text.SetText("H");
    text.Mesh();
    text.Object().SetActive(false);
    // The texture grows while the label is inactive and hears nothing of it, so activation itself
    // has to lead to a rebuild. Otherwise the quad would keep its old texture coordinates.
    own.Value()->RequestCharactersInTexture("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 120);
    text.Object().SetActive(true);

    const std::vector<UIVertex>& quad = text.Mesh();
    ASSERT_EQ(quad.size(), 4u);
    GlyphInfo glyph;
    ASSERT_TRUE(own.Value()->GetCharacterInfo(U'H', glyph, 20));
    // Smallest and largest over all four corners, so the comparison does not depend on which way
    // up the glyph lies in the texture.
    const Vec2 uvMin = glm::min(glm::min(quad[0].uv, quad[1].uv), glm::min(quad[2].uv, quad[3].uv));
    const Vec2 uvMax = glm::max(glm::max(quad[0].uv, quad[1].uv), glm::max(quad[2].uv, quad[3].uv));
    EXPECT_FLOAT_EQ(uvMin.x, std::min(glyph.uvBottomLeft.x, glyph.uvTopRight.x));
    EXPECT_FLOAT_EQ(uvMax.y, std::max(glyph.uvBottomLeft.y, glyph.uvTopRight.y));
}
