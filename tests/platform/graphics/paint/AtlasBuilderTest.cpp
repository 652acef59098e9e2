/*
 * Checks that pictures added to an atlas builder end up as separate, correctly oriented sprites of
 * one texture. Drawing callbacks are handed over with a size, border and pivot; building returns
 * an atlas whose sprites can be measured at once, and the callbacks run when pixels are first
 * read. The tests then read the texture back through each sprite's rectangle. Opaque flat pictures
 * with a marked top row make position, orientation and stray paint visible.
 */
#include <gtest/gtest.h>

#include "platform/graphics/Texture.h"
#include "platform/graphics/paint/AtlasBuilder.h"
#include "tests/common/AssertHookGuard.h"

using namespace Engine;

namespace {

/// Fills the whole picture with `colour` and its top row with `topRow`.
AtlasBuilder::Draw Flat(Color colour, Color topRow) {
    // The colours are captured by value because the callback runs after this function has
    // returned. The painter's row 0 is the top, so the second fill replaces the topmost row only.
    return [colour, topRow](Painter& painter) {
        painter.Fill(Shape::RoundedRect({0, 0, static_cast<float>(painter.Width()), static_cast<float>(painter.Height())}, 0), colour);
        painter.Fill(Shape::RoundedRect({0, 0, static_cast<float>(painter.Width()), 1}, 0), topRow);
    };
}

// Rectangles exactly the gap apart do not overlap, as the comparisons are strict: with a gap of 2,
// one ending at x = 10 and one starting at x = 12 give 12 < 12, which is false.
bool Overlap(const Rect& a, const Rect& b, float gap) {
    return a.Min().x < b.Max().x + gap && b.Min().x < a.Max().x + gap && a.Min().y < b.Max().y + gap && b.Min().y < a.Max().y + gap;
}

}  // namespace

TEST(AtlasBuilder, PaintsEachPictureIntoItsOwnSpriteWithClearPixelsBetween) {
    const Color colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 1, 1}};
    const int sizes[][2] = {{30, 12}, {8, 40}, {64, 20}, {17, 17}, {3, 5}};
    const Color white{1, 1, 1, 1};
    AtlasBuilder builder;
    for (int i = 0; i < 5; ++i) {
        builder.Add("P" + std::to_string(i), sizes[i][0], sizes[i][1], Flat(colours[i], white), RectOffset{1, 2, 3, 0}, Vec2(0.25f, 0.75f));
    }
    const std::shared_ptr<SpriteAtlas> atlas = builder.Build("Sheet");
    ASSERT_EQ(atlas->Name(), "Sheet");
    ASSERT_EQ(atlas->Sprites().size(), 5u);
    const Texture& texture = *atlas->GetTexture();
    EXPECT_EQ(texture.Name(), "Sheet");

    // Counts the visible pixels of the whole texture, gaps included, to compare them with the
    // summed picture areas below.
    int visible = 0;
    for (int y = 0; y < texture.Height(); ++y) {
        for (int x = 0; x < texture.Width(); ++x) visible += texture.Pixel(x, y)[3] > 0 ? 1 : 0;
    }
    int area = 0;
    for (int i = 0; i < 5; ++i) {
        const Sprite& sprite = *atlas->Sprites()[static_cast<std::size_t>(i)];
        const Rect rect = sprite.TextureRect();
        area += sizes[i][0] * sizes[i][1];
        EXPECT_EQ(sprite.Name(), "P" + std::to_string(i));
        EXPECT_EQ(rect.size, Vec2(sizes[i][0], sizes[i][1]));
        EXPECT_EQ(sprite.Pivot(), Vec2(0.25f, 0.75f));
        EXPECT_EQ(sprite.Border().right, 2.0f);
        EXPECT_EQ(sprite.Border().top, 3.0f);
        const int x0 = static_cast<int>(rect.Min().x);
        const int y0 = static_cast<int>(rect.Min().y);
        // The rectangle's maximum is exclusive, so the last pixel lies one before it.
        const int x1 = static_cast<int>(rect.Max().x) - 1;
        const int y1 = static_cast<int>(rect.Max().y) - 1;
        const Color32 own = colours[i].ToColor32();
        EXPECT_EQ(texture.Pixel(x0, y0)[0], own.r) << sprite.Name() << ": its colour at its bottom-left";
        EXPECT_EQ(texture.Pixel(x0, y0)[1], own.g);
        EXPECT_EQ(texture.Pixel(x0, y0)[2], own.b);
        // None of the five colours has both red and blue at 255, so these two channels together
        // tell the white top row from the picture's own colour.
        EXPECT_EQ(texture.Pixel(x1, y1)[0], 255) << sprite.Name() << ": the picture's top row is the sprite's top";
        EXPECT_EQ(texture.Pixel(x1, y1)[2], 255);
        // Comparing with the earlier sprites only covers each pair once.
        for (int j = 0; j < i; ++j) {
            EXPECT_FALSE(Overlap(rect, atlas->Sprites()[static_cast<std::size_t>(j)]->TextureRect(), 2.0f))
                << sprite.Name() << " lies two pixels from P" << j << " at least";
        }
    }
    // The pictures are opaque, so their areas add up to 360 + 320 + 1280 + 289 + 15 = 2264 visible
    // pixels. Fewer would mean overlapping or cut-off pictures, more would mean paint in the gaps.
    EXPECT_EQ(visible, area) << "nothing is painted outside the sprites";
}

TEST(AtlasBuilder, ABorderThatDoesNotFitIsAProgrammerError) {
    Testing::AssertHookGuard guard;
    AtlasBuilder builder;
    // The left and right borders need 6 + 5 = 11 pixels of a picture 10 wide. Adding it is
    // accepted; the check comes with the build.
    builder.Add("Narrow", 10, 10, Flat({1, 1, 1, 1}, {1, 1, 1, 1}), RectOffset{6, 5, 0, 0});
    EXPECT_THROW((void)builder.Build("Sheet"), Testing::AssertionFailure);
}

TEST(AtlasBuilder, PaintsOnlyWhenThePixelsAreFirstNeeded) {
    int paintings = 0;
    const AtlasBuilder::Draw paintRed = Flat({1, 0, 0, 1}, {1, 0, 0, 1});
    AtlasBuilder builder;
    // Wraps the drawing to count its runs. The counter is captured by reference, so it has to
    // outlive the atlas's painting.
    builder.Add("Red", 20, 10, [&paintings, paintRed](Painter& painter) {
        ++paintings;
        paintRed(painter);
    }, RectOffset{4, 4, 2, 2});
    const std::shared_ptr<SpriteAtlas> atlas = builder.Build("Sheet");
    // The sprite can be measured and laid out unpainted.
    const Sprite& sprite = *atlas->GetSprite("Red");
    EXPECT_EQ(sprite.TextureRect().size, Vec2(20, 10));
    EXPECT_EQ(sprite.Border().left, 4.0f);
    EXPECT_GT(atlas->GetTexture()->Width(), 20);
    EXPECT_EQ(paintings, 0);

    const Texture& texture = *atlas->GetTexture();
    // Taken before any pixel is read, so that the comparison at the end spans the painting itself.
    const std::uint64_t version = texture.Version();
    // This read triggers the painting; there are four bytes to a pixel.
    EXPECT_EQ(texture.Pixels().size(), static_cast<std::size_t>(texture.Width() * texture.Height() * 4));
    EXPECT_EQ(paintings, 1);
    EXPECT_EQ(texture.Pixel(static_cast<int>(sprite.TextureRect().Min().x), static_cast<int>(sprite.TextureRect().Min().y))[0], 255);
    EXPECT_EQ(paintings, 1) << "painted once";
    EXPECT_EQ(texture.Version(), version) << "a renderer that uploads the texture sees one picture";
}
