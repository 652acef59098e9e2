/*
 * Checks two steps that prepare a painted bitmap for use as a texture. One turns the rows over,
 * since the bitmap counts them from the top and the texture from the bottom; the other gives clear
 * pixels the colour of their visible neighbours. Both tests set a few distinct pixels and look for
 * them afterwards.
 */
#include <gtest/gtest.h>

#include "platform/graphics/Texture.h"
#include "platform/graphics/paint/Bitmap.h"

using namespace Engine;

TEST(Bitmap, UploadsWithItsTopRowOnTop) {
    Bitmap bitmap(3, 2);
    bitmap.Set(0, 0, {250, 10, 20, 255});
    bitmap.Set(2, 1, {5, 6, 7, 8});
    // The callback refers to the local bitmap, so the bitmap must live until the texture has
    // fetched its pixels.
    const auto texture = std::make_shared<Texture>("Picture", 3, 2, [&bitmap] { return bitmap.BottomRowFirst(); });
    ASSERT_EQ(texture->Width(), 3);
    ASSERT_EQ(texture->Height(), 2);
    EXPECT_EQ(texture->Name(), "Picture");
    // The texture's first row is its bottom one.
    const auto topLeft = texture->Pixel(0, 1);
    EXPECT_EQ(topLeft[0], 250);
    EXPECT_EQ(topLeft[3], 255);
    const auto bottomRight = texture->Pixel(2, 0);
    EXPECT_EQ(bottomRight[0], 5);
    EXPECT_EQ(bottomRight[3], 8);
    EXPECT_EQ(texture->Pixel(0, 0)[3], 0);
}

TEST(Bitmap, BleedingGivesClearNeighboursTheVisibleColourOnly) {
    Bitmap bitmap(5, 3);
    bitmap.Set(1, 1, {200, 100, 40, 255});
    bitmap.Set(2, 1, {100, 50, 20, 30});
    // Neighbours include the diagonal ones, and their colours are averaged without regard to
    // alpha: (200 + 100) / 2 = 150 red above the pair, although one of them has an alpha of only
    // 30.
    bitmap.BleedEdges();
    EXPECT_EQ(bitmap.At(0, 1), (Color32{200, 100, 40, 0})) << "one visible neighbour; the pixel stays clear";
    EXPECT_EQ(bitmap.At(1, 0), (Color32{150, 75, 30, 0})) << "the average of two visible neighbours";
    EXPECT_EQ(bitmap.At(3, 2), (Color32{100, 50, 20, 0})) << "a faint neighbour counts too";
    EXPECT_EQ(bitmap.At(4, 0), (Color32{0, 0, 0, 0})) << "two pixels away: the colour does not travel on";
    EXPECT_EQ(bitmap.At(1, 1), (Color32{200, 100, 40, 255})) << "visible pixels keep theirs";
    EXPECT_EQ(bitmap.At(2, 1), (Color32{100, 50, 20, 30}));
}
