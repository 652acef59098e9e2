// The underline inside a text's own mesh: one quad from the first glyph's left
// edge to the last glyph's right edge, below their mean bottom, sampling the
// centre of the "*" glyph; nothing without a whole glyph quad or without a font.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/Underline.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/text/GlyphInfo.h"
#include "platform/ui/widgets/Text.h"
#include "tests/common/CaseName.h"
#include "tests/framework/ui/StandardUiFixture.h"

using namespace Engine;
using Quorvel::Standard::Underline;

namespace {

// Compares one text's mesh with and without the underline. Glyph quads come first in the mesh and
// the line's four vertices follow them, so tests find the line just past the glyph count.
class TextUnderline : public Testing::StandardUiFixture {
protected:
    // Positions and texture coordinates are taken from real glyphs; without a font the set-up
    // fails and the test body is not run.
    void SetUp() override { ASSERT_NE(text.GetFont(), nullptr) << "the default font is needed"; }

    /// The text's quads as the text alone builds them.
    std::vector<UIVertex> GlyphQuads() {
        // Remembers whether the underline was on, so that one which is missing or already disabled
        // is left as it was.
        const bool had = underline && underline->Enabled();
        if (had) underline->SetEnabled(false);
        // A copy, because the text's own mesh is built anew once the underline is back on.
        std::vector<UIVertex> glyphs = text.Mesh();
        if (had) underline->SetEnabled(true);
        return glyphs;
    }
    Underline& AddUnderline() { return *(underline = text.Object().AddComponent<Underline>()); }
    Vec2 StarCentre() const {
        // Asked for at the text's present size and style, so a test must set those before calling
        // this.
        GlyphInfo star;
        EXPECT_TRUE(text.GetFont()->GetCharacterInfo(U'*', star, text.FontSize(), text.GetFontStyle()));
        // The mean of the four corners is the glyph's centre: corners spanning (0.2, 0.4) to (0.3,
        // 0.6) give (0.25, 0.5).
        return (star.uvBottomLeft + star.uvBottomRight + star.uvTopLeft + star.uvTopRight) * 0.25f;
    }

    SceneObject& canvas = MakeCanvas();
    Text& text = MakeAt<Text>("Label", canvas, {0, 0, 400, 200});
    // Null until AddUnderline; GlyphQuads allows for that.
    Underline* underline = nullptr;
};

TEST_F(TextUnderline, OneGlyphGetsAOneUnitOffTwoUnitThickBlackLineExactlyItsWidth) {
    text.SetFontSize(40);
    text.SetText("W");
    AddUnderline();
    const std::vector<UIVertex> glyph = GlyphQuads();
    ASSERT_EQ(glyph.size(), 4u);
    const std::vector<UIVertex>& mesh = text.Mesh();
    ASSERT_EQ(mesh.size(), 8u);
    // A quad runs top left, top right, bottom right, bottom left, so vertex 3 is the bottom left
    // and vertex 2 the bottom right.
    const float bottom = glyph[3].position.y;
    const Vec2 uv = StarCentre();
    // Makes sure the star was really found in the texture; otherwise the comparison below could
    // pass on two zero values.
    EXPECT_NE(uv, Vec2(0.0f));
    // The default offset of 1 and thickness of 2 put the line's edges 1 and 3 below the glyph:
    // with the bottom at 50 they lie at 49 and 47. The corners follow the same order as a glyph's.
    const Vec2 expected[4] = {{glyph[3].position.x, bottom - 1}, {glyph[2].position.x, bottom - 1},
                              {glyph[2].position.x, bottom - 3}, {glyph[3].position.x, bottom - 3}};
    for (int i = 0; i < 4; ++i) {
        // Vertices 0 to 3 belong to the "W", 4 to 7 to the line.
        const UIVertex& corner = mesh[static_cast<std::size_t>(4 + i)];
        EXPECT_FLOAT_EQ(corner.position.x, expected[i].x) << "corner " << i;
        EXPECT_FLOAT_EQ(corner.position.y, expected[i].y) << "corner " << i;
        EXPECT_EQ(corner.position.z, 0.0f);
        EXPECT_EQ(corner.color, (Color32{0, 0, 0, 255})) << "corner " << i;
        EXPECT_EQ(corner.uv, uv) << "corner " << i;
    }
    EXPECT_FLOAT_EQ(mesh[5].position.x - mesh[4].position.x, glyph[1].position.x - glyph[0].position.x);
}

TEST_F(TextUnderline, SeveralLinesGiveOneLineFromTheFirstGlyphToTheLastAtTheirMeanBottom) {
    text.SetFontSize(30);
    text.SetText("Top line\nlow");
    AddUnderline();
    // Changed before the mesh is next read, so the mesh below is built with these values.
    underline->UnderlineColor = Color(1.0f, 0.0f, 0.0f, 1.0f);
    underline->LineOffset = 4.0f;
    underline->LineThickness = 6.0f;
    const std::vector<UIVertex> glyphs = GlyphQuads();
    ASSERT_GE(glyphs.size(), 8u);
    const UIVertex& firstBottomLeft = glyphs[3];
    // The bottom right is third in each quad and so second from the end of the list: index 6 of 8
    // vertices.
    const UIVertex& lastBottomRight = glyphs[glyphs.size() - 2];
    // The two bottoms must differ clearly, or their mean could not be told from either one.
    ASSERT_LT(lastBottomRight.position.y, firstBottomLeft.position.y - 10.0f) << "two lines";
    const std::vector<UIVertex>& mesh = text.Mesh();
    ASSERT_EQ(mesh.size(), glyphs.size() + 4);
    // Bottoms at 100 and 60 have the mean 80; the offset of 4 puts the line's top at 76 and the
    // thickness of 6 its lower edge at 70.
    const float top = (firstBottomLeft.position.y + lastBottomRight.position.y) * 0.5f - 4.0f;
    const UIVertex* line = &mesh[glyphs.size()];
    EXPECT_FLOAT_EQ(line[0].position.x, firstBottomLeft.position.x);
    // The right end comes from the last glyph of "low", even though the first line reaches
    // further.
    EXPECT_FLOAT_EQ(line[1].position.x, lastBottomRight.position.x);
    EXPECT_FLOAT_EQ(line[0].position.y, top);
    EXPECT_FLOAT_EQ(line[2].position.y, top - 6.0f);
    EXPECT_EQ(line[3].color, (Color32{255, 0, 0, 255}));
}

struct NoGlyphCase {
    const char* name;
    const char* text;
};
class TextUnderlineWithoutGlyphs : public TextUnderline, public ::testing::WithParamInterface<NoGlyphCase> {};

TEST_P(TextUnderlineWithoutGlyphs, GetsNoLine) {
    text.SetText(GetParam().text);
    AddUnderline();
    // Spaces make no quads either, so there is no first or last glyph to draw a line between.
    EXPECT_TRUE(text.Mesh().empty());
}

INSTANTIATE_TEST_SUITE_P(Texts, TextUnderlineWithoutGlyphs,
                         ::testing::Values(NoGlyphCase{"Empty", ""}, NoGlyphCase{"Spaces", "   "}), Testing::CaseName());

TEST_F(TextUnderline, ABufferWithoutAWholeQuadIsLeftAsItIs) {
    text.SetText("W");
    AddUnderline();
    // Each count is short of the four vertices of one quad. The buffers are handed to ModifyMesh
    // directly, and it must neither add to them nor read past their end.
    for (const std::size_t count : {std::size_t{0}, std::size_t{2}, std::size_t{3}}) {
        std::vector<UIVertex> partial(count);
        underline->ModifyMesh(partial);
        EXPECT_EQ(partial.size(), count);
    }
}

TEST_F(TextUnderline, ATextWithoutAFontLosesTheComponentWithAWarning) {
    text.SetText("W");
    // The font is taken away first because the underline checks for it while it is being added.
    text.SetFont(nullptr);
    Underline& removed = AddUnderline();
    EXPECT_EQ(log.Count(LogLevel::Warning, "Text.font is null"), 1);
    // The component is still there until the next frame, so the reference may be used here; it has
    // already let go of its text.
    EXPECT_EQ(removed.GetText(), nullptr);
    Frame();
    EXPECT_EQ(text.Object().GetComponent<Underline>(), nullptr);
}

TEST_F(TextUnderline, ItsMaterialListenerGoesWithIt) {
    text.SetText("W");
    // Counted relative to this number, since the text may have listeners of its own.
    const std::size_t before = text.MaterialDirtied().Count();
    AddUnderline();
    EXPECT_EQ(text.MaterialDirtied().Count(), before + 1);
    scene.Destroy(*underline);
    // The component goes with this frame and must take its listener along, or the text would go on
    // calling a destroyed object.
    Frame();
    EXPECT_EQ(text.MaterialDirtied().Count(), before);
    EXPECT_EQ(text.Mesh().size(), 4u) << "the text alone again";
}

}  // namespace
