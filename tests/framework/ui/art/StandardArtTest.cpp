/*
 * Checks the painted atlas by sampling pixels instead of comparing whole images. One test
 * registers the atlas in a context and scans the full rectangle of each named sprite, another
 * checks that the borders of stretchable sprites enclose their rounding, and a table pairs points
 * of sprites with predicates on the colour expected there. PixelAt is the shared step from a
 * fraction of a sprite to a pixel of the atlas texture. The tests that skip registration call
 * Paint, which takes no context, and look sprites up by their name without the atlas prefix.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "framework/ui/art/StandardArt.h"
#include "platform/core/EngineContext.h"
#include "platform/graphics/AssetRegistry.h"
#include "platform/graphics/Color32.h"
#include "platform/graphics/Texture.h"
#include "tests/common/CaseName.h"

using namespace Engine;
using Quorvel::Standard::StandardArt;

namespace {

/// The pixel of `sprite` at (fx, fy) of its width and height, measured from its top-left corner.
Color32 PixelAt(const Sprite& sprite, float fx, float fy) {
    const Rect& rect = sprite.TextureRect();
    // The min keeps a fraction of 1.0 inside the sprite: with a width of 100, fx 1.0 gives 100 and
    // is cut to column 99, where the neighbouring sprite's pixel would otherwise be read.
    const int x = static_cast<int>(rect.Min().x) + std::min(static_cast<int>(fx * rect.Width()), static_cast<int>(rect.Width()) - 1);
    const int fromTop = std::min(static_cast<int>(fy * rect.Height()), static_cast<int>(rect.Height()) - 1);
    // Texture rows count upwards while fy counts down, so the row is flipped within the rectangle.
    // With rows 0 to 9, fy 0 reads row 9 and fy 0.5 reads row 4.
    const int y = static_cast<int>(rect.Max().y) - 1 - fromTop;
    const auto p = sprite.GetTexture()->Pixel(x, y);
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace

TEST(StandardArt, RegistersEverySpriteInTheGivenContextOnly) {
    EngineContext context;
    EngineContext other;
    const std::shared_ptr<SpriteAtlas> atlas = StandardArt::Register(context);
    EXPECT_EQ(AssetRegistry<SpriteAtlas>::Of(context).Find(StandardArt::AtlasName), atlas);
    EXPECT_EQ(AssetRegistry<SpriteAtlas>::Of(other).Find(StandardArt::AtlasName), nullptr);
    // Equal counts tie the header's list to the atlas: the loop below walks the names, so a sprite
    // that was painted but not listed would otherwise go unchecked.
    EXPECT_EQ(atlas->Sprites().size(), StandardArt::SpriteNames.size()) << "every sprite has a name in the header";
    for (const std::string_view name : StandardArt::SpriteNames) {
        SCOPED_TRACE(std::string(name));
        const std::shared_ptr<Sprite> sprite = AssetRegistry<Sprite>::Of(context).Find(name);
        // An assertion, not an expectation, because the lines below dereference the sprite.
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(AssetRegistry<Sprite>::Of(other).Find(name), nullptr);
        EXPECT_EQ(sprite->GetTexture(), atlas->GetTexture());
        // A picture, not a blank or a flat box: visible pixels of several colours.
        const Rect& rect = sprite->TextureRect();
        ASSERT_GT(rect.Width() * rect.Height(), 0.0f);
        std::set<std::uint32_t> colours;
        int visible = 0;
        for (int y = static_cast<int>(rect.Min().y); y < static_cast<int>(rect.Max().y); ++y) {
            for (int x = static_cast<int>(rect.Min().x); x < static_cast<int>(rect.Max().x); ++x) {
                const auto p = sprite->GetTexture()->Pixel(x, y);
                visible += p[3] > 0 ? 1 : 0;
                // Packs the four channels into one key, so (1, 2, 3, 4) becomes 0x01020304. The
                // cast makes the shift by 24 unsigned; a red of 128 or more would otherwise reach
                // the sign bit of an int.
                colours.insert(static_cast<std::uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]);
            }
        }
        // The division is on integers: a 64 by 64 sprite has 4096 pixels, so at least 410 must
        // have some alpha.
        EXPECT_GT(visible, static_cast<int>(rect.Width() * rect.Height()) / 10);
        // Alpha is part of the key, so the soft steps of a smoothed edge count as different
        // colours even where the red, green and blue are equal.
        EXPECT_GE(colours.size(), 8u);
    }
}

TEST(StandardArt, StretchablePicturesHaveBordersThatKeepTheirCorners) {
    const std::shared_ptr<SpriteAtlas> atlas = StandardArt::Paint();
    for (const std::string_view name : {StandardArt::Panel, StandardArt::Button, StandardArt::ButtonPressed, StandardArt::ButtonSecondary}) {
        SCOPED_TRACE(std::string(name));
        // The header's names carry the atlas name and one separator character in front, while
        // GetSprite takes the rest. The + 1 drops the separator.
        const std::shared_ptr<Sprite> sprite = atlas->GetSprite(name.substr(StandardArt::AtlasName.size() + 1));
        ASSERT_NE(sprite, nullptr);
        const RectOffset& border = sprite->Border();
        const Rect& rect = sprite->TextureRect();
        // The middle, which stretches, is one colour across and down: the rounding lies in the border.
        const Color32 middle = PixelAt(*sprite, 0.5f, 0.5f);
        EXPECT_EQ(middle.a, 255);
        // Aims at the centre of the first column inside the left border, so that truncation in
        // PixelAt can't slip into the border. With a border of 20 and a width of 100 this is
        // 0.205, which lands on column 20; the matching right value 0.795 lands on column 79, the
        // last one before the right border.
        const float left = (border.left + 0.5f) / rect.Width();
        const float right = 1.0f - (border.right + 0.5f) / rect.Width();
        EXPECT_EQ(PixelAt(*sprite, left, 0.5f), middle);
        EXPECT_EQ(PixelAt(*sprite, right, 0.5f), middle);
        EXPECT_EQ(PixelAt(*sprite, 0.02f, 0.02f).a, 0) << "the corner lies outside the rounding and its shadow";
        // Opposite borders that met or overlapped would leave no middle to stretch.
        EXPECT_LT(border.Horizontal(), rect.Width());
        EXPECT_LT(border.Vertical(), rect.Height());
    }
}

namespace {

// A point of a picture (fractions of its size from its top-left) and what it shows there.
struct LookCase {
    const char* name;
    std::string_view sprite;
    float fx;
    float fy;
    // Judges the sampled pixel. A predicate allows a range of shades, so small changes of the
    // palette don't break a case.
    std::function<bool(Color32)> looks;
};

// Empty on purpose: it gives TEST_P the parameter type and a suite name.
class StandardArtLooks : public ::testing::TestWithParam<LookCase> {};

bool Clear(Color32 c) { return c.a == 0; }
// The smallest channel decides, so a tint fails: (240, 242, 250) passes, (255, 255, 230) does not.
bool White(Color32 c) { return c.a == 255 && std::min({c.r, c.g, c.b}) >= 235; }
// The sums are done in int and can't wrap at 255. With a full blue of 255, red may go up to 134
// and green up to 154.
bool Indigo(Color32 c) { return c.a == 255 && c.b > c.r + 120 && c.b > c.g + 100; }
// Green isn't looked at, so a pixel that passes Gold passes here too. This tells a part from
// white, indigo and clear ones.
bool Coral(Color32 c) { return c.a == 255 && c.r > 230 && c.b < 140; }
bool Gold(Color32 c) { return c.a == 255 && c.r > 230 && c.g > 150 && c.b < 120; }
// A dark grey with a blue cast: red and green lie close together and blue is above red. Pure grey,
// with three equal channels, fails.
bool GreyInk(Color32 c) { return c.a == 255 && c.r < 130 && std::abs(c.r - c.g) < 30 && c.b > c.r; }
// Half transparent and nearly black: alpha from 101 to 159, with the brightest channel below 40.
bool Dimming(Color32 c) { return c.a > 100 && c.a < 160 && std::max({c.r, c.g, c.b}) < 40; }

}  // namespace

TEST_P(StandardArtLooks, ShowTheirColoursWhereTheyAreDrawn) {
    // Static, so the atlas is painted once and shared by the cases of this suite, which only read
    // from it.
    static const std::shared_ptr<SpriteAtlas> atlas = StandardArt::Paint();
    const LookCase& c = GetParam();
    const std::shared_ptr<Sprite> sprite = atlas->GetSprite(c.sprite.substr(StandardArt::AtlasName.size() + 1));
    ASSERT_NE(sprite, nullptr);
    const Color32 pixel = PixelAt(*sprite, c.fx, c.fy);
    // The int casts print the channels as numbers; a byte sent to a stream would come out as a
    // character.
    EXPECT_TRUE(c.looks(pixel)) << "rgba " << int(pixel.r) << ", " << int(pixel.g) << ", " << int(pixel.b) << ", " << int(pixel.a);
}

// Several sprites appear twice with opposite looks, which pins down their shape and not just their
// colour: the dot is white at its middle and clear near its corner, the gear is grey at 0.63 and
// white in its hole at 0.5.
INSTANTIATE_TEST_SUITE_P(
    Pictures, StandardArtLooks,
    ::testing::Values(LookCase{"PanelIsWhite", StandardArt::Panel, 0.5f, 0.3f, White},
                      LookCase{"ButtonIsIndigo", StandardArt::Button, 0.5f, 0.4f, Indigo},
                      LookCase{"PressedButtonIsIndigo", StandardArt::ButtonPressed, 0.5f, 0.5f, Indigo},
                      LookCase{"SecondaryButtonIsWhite", StandardArt::ButtonSecondary, 0.5f, 0.3f, White},
                      LookCase{"StarIsGold", StandardArt::Star, 0.5f, 0.5f, Gold},
                      LookCase{"StarBorderIsHollow", StandardArt::StarBorder, 0.5f, 0.5f, Clear},
                      LookCase{"StarBorderTipIsGold", StandardArt::StarBorder, 0.5f, 0.12f, Gold},
                      LookCase{"LogoRingIsIndigo", StandardArt::LogoMark, 0.5f, 0.18f, Indigo},
                      LookCase{"LogoMiddleIsOpen", StandardArt::LogoMark, 0.5f, 0.5f, Clear},
                      LookCase{"LogoTailIsCoral", StandardArt::LogoMark, 0.74f, 0.74f, Coral},
                      // In the ring, a little off the tail's line: inside the cut round the tail, not on it.
                      LookCase{"LogoIsCutBesideTheTail", StandardArt::LogoMark, 0.779f, 0.666f, Clear},
                      LookCase{"BlindDims", StandardArt::Blind, 0.5f, 0.5f, Dimming},
                      LookCase{"CloseHasACross", StandardArt::Close, 0.5f, 0.47f, GreyInk},
                      LookCase{"CloseIsARoundWhiteButton", StandardArt::Close, 0.5f, 0.2f, White},
                      LookCase{"BackHasAChevron", StandardArt::Back, 0.43f, 0.47f, GreyInk},
                      LookCase{"DotIsWhite", StandardArt::Dot, 0.5f, 0.5f, White},
                      LookCase{"DotIsRound", StandardArt::Dot, 0.05f, 0.05f, Clear},
                      LookCase{"SoundOnHasASpeaker", StandardArt::SoundOn, 0.36f, 0.47f, GreyInk},
                      LookCase{"SoundOnSendsWaves", StandardArt::SoundOn, 0.75f, 0.47f, Indigo},
                      LookCase{"SoundOffHasASpeaker", StandardArt::SoundOff, 0.36f, 0.47f, GreyInk},
                      LookCase{"SoundOffIsCrossed", StandardArt::SoundOff, 0.66f, 0.47f, Coral},
                      LookCase{"SoundOffSendsNoWaves", StandardArt::SoundOff, 0.68f, 0.30f, White},
                      LookCase{"SettingsHasAGear", StandardArt::Settings, 0.63f, 0.47f, GreyInk},
                      LookCase{"SettingsGearHasAHole", StandardArt::Settings, 0.5f, 0.47f, White},
                      LookCase{"SpinnerRingIsIndigo", StandardArt::Spinner, 0.5f, 0.15f, Indigo},
                      LookCase{"SpinnerMiddleIsOpen", StandardArt::Spinner, 0.5f, 0.5f, Clear},
                      LookCase{"SpinnerIsOpenAtItsLowerLeft", StandardArt::Spinner, 0.22f, 0.78f, Clear}),
    Testing::CaseName());

TEST(StandardArt, TheBlindIsDarkerTowardsItsEdges) {
    const std::shared_ptr<Sprite> blind = StandardArt::Paint()->GetSprite("Blind");
    ASSERT_NE(blind, nullptr);
    // The margin of 20 demands a visible fall-off at the corner: a middle alpha of 130 needs at
    // least 151 there. The middle of the left edge, checked next, is nearer to the centre and just
    // has to be darker.
    EXPECT_GT(PixelAt(*blind, 0.0f, 0.0f).a, PixelAt(*blind, 0.5f, 0.5f).a + 20);
    EXPECT_GT(PixelAt(*blind, 0.0f, 0.5f).a, PixelAt(*blind, 0.5f, 0.5f).a);
}
