/*
 * Checks that a font renders requested glyphs into its texture and describes them with metrics and
 * texture coordinates. The tests first request characters for a size and style, then look up the
 * glyph, and some go on to read the texture's pixels. Growth of the texture changes the
 * coordinates, so it is reported through an event, and glyph information fetched earlier has to be
 * fetched again. The last tests cover loading with missing files and the default font's place in
 * each context's registry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/core/Log.h"
#include "platform/core/EngineContext.h"
#include "platform/graphics/AssetRegistry.h"
#include "platform/ui/text/Font.h"

using namespace Engine;

namespace {

// Each test gets a font of its own, so its texture starts empty.
class FontGlyphs : public ::testing::Test {
protected:
    // A constructor cannot use the fatal ASSERT macros, because they return from the function. A
    // failed load therefore leaves font null, and SetUp stops the test before its body uses the
    // pointer.
    FontGlyphs() {
        Result<std::shared_ptr<Font>> loaded = Font::Load("Test", FontFiles::DejaVuSans());
        if (loaded) font = loaded.Value();
    }
    void SetUp() override { ASSERT_NE(font, nullptr) << "the DejaVu fonts are installed"; }

    /// Covered pixels (coverage over half) in one texture row between two columns.
    int CoveredPixels(int row, int fromColumn, int toColumn) const {
        const Texture& texture = *font->GetTexture();
        int covered = 0;
        // The end column is excluded, so passing a glyph's left and right edges counts just its
        // own width.
        for (int x = fromColumn; x < toColumn; ++x) covered += texture.Pixel(x, row)[0] > 128 ? 1 : 0;
        return covered;
    }

    LogCapture log;
    std::shared_ptr<Font> font;
};

}  // namespace

TEST_F(FontGlyphs, GlyphInformationExistsOnceRequested) {
    GlyphInfo info;
    // Looking a glyph up does not render it: until a request for this size and style, the lookup
    // fails.
    EXPECT_FALSE(font->GetCharacterInfo('A', info, 32));
    font->RequestCharactersInTexture("Ag", 32);
    ASSERT_TRUE(font->GetCharacterInfo('A', info, 32));
    EXPECT_FALSE(font->GetCharacterInfo('A', info, 33)) << "each size is rendered separately";
    EXPECT_FALSE(font->GetCharacterInfo('A', info, 32, FontStyle::Bold)) << "and each style";

    EXPECT_EQ(info.codepoint, U'A');
    EXPECT_EQ(info.size, 32);
    EXPECT_FLOAT_EQ(info.advance, font->Advance('A', 32));
    EXPECT_GT(info.Width(), 15);
    EXPECT_GE(info.minY, 0) << "a capital sits on the baseline";
    // The tolerance of 3 pixels leaves room for rounding to whole pixels at this size.
    EXPECT_NEAR(static_cast<float>(info.maxY), font->Ascent(32) * 0.77f, 3.0f) << "cap height of DejaVu Sans";
    GlyphInfo descender;
    ASSERT_TRUE(font->GetCharacterInfo('g', descender, 32));
    EXPECT_LT(descender.minY, 0) << "a descender reaches below the baseline";

    // The texture-coordinate corners frame exactly the glyph's pixels.
    const Vec2 size(static_cast<float>(font->GetTexture()->Width()), static_cast<float>(font->GetTexture()->Height()));
    EXPECT_EQ(info.uvTopLeft.x, info.uvBottomLeft.x);
    EXPECT_EQ(info.uvTopRight.x, info.uvBottomRight.x);
    EXPECT_EQ(info.uvTopLeft.y, info.uvTopRight.y);
    EXPECT_EQ(info.uvBottomLeft.y, info.uvBottomRight.y);
    // A difference in texture coordinates times the texture's size is a distance in pixels, which
    // has to equal the glyph's width with no margin added.
    EXPECT_FLOAT_EQ((info.uvTopRight.x - info.uvBottomLeft.x) * size.x, static_cast<float>(info.Width()));
    EXPECT_FLOAT_EQ((info.uvTopRight.y - info.uvBottomLeft.y) * size.y, static_cast<float>(info.Height()));
}

TEST_F(FontGlyphs, GlyphsLieUprightInTheTexture) {
    // The bar of a T is its top row: in the texture it must be at the top texture coordinate.
    font->RequestCharactersInTexture("T", 64);
    GlyphInfo info;
    ASSERT_TRUE(font->GetCharacterInfo('T', info, 64));
    const Vec2 size(static_cast<float>(font->GetTexture()->Width()), static_cast<float>(font->GetTexture()->Height()));
    // Rounding, not truncating, recovers the pixel edge when the float product falls just short of
    // a whole number.
    const int left = static_cast<int>(std::lround(info.uvBottomLeft.x * size.x));
    const int right = static_cast<int>(std::lround(info.uvBottomRight.x * size.x));
    const int bottom = static_cast<int>(std::lround(info.uvBottomLeft.y * size.y));
    // The top coordinate is the edge above the glyph, so the last row belonging to it is one
    // lower.
    const int top = static_cast<int>(std::lround(info.uvTopLeft.y * size.y)) - 1;
    // Both samples lie one row inside the glyph, away from edge rows that may be only partly
    // covered. The bar fills nearly the full width there, the stem only a narrow part.
    EXPECT_GT(CoveredPixels(top - 1, left, right), (right - left) * 3 / 4) << "the bar";
    EXPECT_LT(CoveredPixels(bottom + 1, left, right), (right - left) / 3) << "the stem";
}

TEST_F(FontGlyphs, StylesUseTheirOwnFaces) {
    font->RequestCharactersInTexture("m", 40);
    font->RequestCharactersInTexture("m", 40, FontStyle::Bold);
    GlyphInfo regular;
    GlyphInfo bold;
    ASSERT_TRUE(font->GetCharacterInfo('m', regular, 40));
    ASSERT_TRUE(font->GetCharacterInfo('m', bold, 40, FontStyle::Bold));
    EXPECT_GT(bold.advance, regular.advance);
    // Different coordinates show that the bold glyph has its own place in the shared texture and
    // does not replace the regular one.
    EXPECT_NE(bold.uvBottomLeft, regular.uvBottomLeft);
}

TEST_F(FontGlyphs, GrowingTextureIsReportedAndKeepsGlyphPixels) {
    int rebuilt = 0;
    font->TextureRebuilt().Add([&] { ++rebuilt; });
    font->RequestCharactersInTexture("A", 100);
    GlyphInfo before;
    ASSERT_TRUE(font->GetCharacterInfo('A', before, 100));
    const float heightBefore = static_cast<float>(font->GetTexture()->Height());
    EXPECT_EQ(rebuilt, 0);

    // Twenty-five large glyphs in one call force the texture to grow; the event has to come once
    // for the call, not once for each enlargement.
    font->RequestCharactersInTexture("BCDEFGHIJKLMNOPQRSTUVWXYZ", 100);
    EXPECT_EQ(rebuilt, 1) << "one report for one request, however often it grew";
    const float heightAfter = static_cast<float>(font->GetTexture()->Height());
    EXPECT_GT(heightAfter, heightBefore);
    GlyphInfo after;
    ASSERT_TRUE(font->GetCharacterInfo('A', after, 100));
    // Coordinate times height is the pixel row, which must not move. If the height doubled, for
    // example, the coordinate would halve.
    EXPECT_FLOAT_EQ(after.uvTopLeft.y * heightAfter, before.uvTopLeft.y * heightBefore) << "same pixels, new coordinates";

    font->RequestCharactersInTexture("ABC", 100);
    EXPECT_EQ(rebuilt, 1) << "glyphs already there change nothing";
}

TEST(FontFiles, MissingFilesAreReported) {
    LogCapture log;
    FontFiles files = FontFiles::DejaVuSans();
    // Only the regular face is required. A missing bold file costs one warning and the style falls
    // back to the regular face, hence the equal advances; a missing regular file makes the whole
    // load fail.
    files.bold = "/nonexistent/Bold.ttf";
    Result<std::shared_ptr<Font>> loaded = Font::Load("Partial", files);
    ASSERT_TRUE(loaded) << loaded.ErrorText();
    EXPECT_EQ(log.Count(LogLevel::Warning, "/nonexistent/Bold.ttf"), 1);
    EXPECT_FLOAT_EQ(loaded.Value()->Advance('m', 40, FontStyle::Bold), loaded.Value()->Advance('m', 40)) << "regular face";

    files.regular = "/nonexistent/Regular.ttf";
    Result<std::shared_ptr<Font>> failed = Font::Load("Broken", files);
    ASSERT_FALSE(failed);
    EXPECT_NE(failed.ErrorText().find("/nonexistent/Regular.ttf"), std::string::npos) << failed.ErrorText();
}

TEST(FontFiles, DefaultFontIsKnownToEveryContextsRegistry) {
    const std::shared_ptr<Font> font = Font::Default();
    ASSERT_NE(font, nullptr);
    EngineContext first;
    EngineContext second;
    // Two separate contexts have to find the same shared font, by name and back from the pointer
    // to the name.
    for (EngineContext* context : {&first, &second}) {
        const AssetRegistry<Font>& fonts = AssetRegistry<Font>::Of(*context);
        EXPECT_EQ(fonts.Find(Font::DefaultName), font);
        EXPECT_EQ(fonts.NameOf(font.get()), Font::DefaultName);
    }
    EXPECT_EQ(AssetRegistry<Font>::Of(first).Find("Other"), nullptr);
    // The request is a byte string in which é takes two bytes, while the lookup takes one code
    // point; it succeeds only if the request was decoded.
    font->RequestCharactersInTexture("é", 24);
    GlyphInfo info;
    EXPECT_TRUE(font->GetCharacterInfo(U'é', info, 24)) << "UTF-8 requests";
}
