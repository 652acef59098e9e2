/*
 * Checks SpriteAtlas built in code and loaded from a JSON description with its picture. Sprites
 * are cut as rectangles in pixels of the shared texture and looked up by name, and a rectangle
 * that leaves the texture is refused. A loaded atlas is then registered in an EngineContext, where
 * the atlas and its sprites can be found by name. The error cases load broken descriptions and
 * expect a text that names the file and the faulty entry.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/EngineContext.h"
#include "platform/graphics/AssetRegistry.h"
#include "platform/graphics/SpriteAtlas.h"
#include "tests/common/CaseName.h"
#include "tests/platform/files/TempFolder.h"

using namespace Engine;

namespace {

// A 4 x 2 picture as a binary PPM: top row red, bottom row blue.
void WritePicture(const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    // The header gives the width, the height and the highest channel value. A single newline
    // follows it, and then come raw bytes, three for each pixel.
    out << "P6\n4 2\n255\n";
    for (int i = 0; i < 4; ++i) out << '\xff' << '\0' << '\0';
    for (int i = 0; i < 4; ++i) out << '\0' << '\0' << '\xff';
}

// The unnamed stream is destroyed at the end of the statement, so the text is written and the file
// closed before the caller reads it.
void WriteText(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

}  // namespace

TEST(SpriteAtlas, CutsNamedSpritesFromItsTexture) {
    LogCapture log;
    SpriteAtlas atlas("Sheet", std::make_shared<Texture>("Sheet", 64, 32));
    ASSERT_NE(atlas.AddSprite("Left", {0, 0, 32, 32}), nullptr);
    ASSERT_NE(atlas.AddSprite("Right", {32, 0, 32, 32}, {0, 1}), nullptr);
    // The rectangle starts inside the texture but ends at 48 + 32 = 80, beyond the width of 64.
    // The result is a null sprite and a logged error, and the sprite count below stays at 2.
    EXPECT_EQ(atlas.AddSprite("Beyond", {48, 0, 32, 32}), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "'Beyond' lies outside"), 1);

    const std::shared_ptr<Sprite> right = atlas.GetSprite("Right");
    ASSERT_NE(right, nullptr);
    // The texture coordinates are the rectangle divided by the texture's size: 32 / 64 gives 0.5
    // on the left, and 64 / 64 and 32 / 32 give 1 at the far corner.
    EXPECT_EQ(right->UvMin(), Vec2(0.5f, 0));
    EXPECT_EQ(right->UvMax(), Vec2(1, 1));
    EXPECT_EQ(right->Pivot(), Vec2(0, 1));
    EXPECT_EQ(right->GetTexture(), atlas.GetTexture());
    EXPECT_EQ(atlas.GetSprite("Missing"), nullptr);
    EXPECT_EQ(atlas.Sprites().size(), 2u);

    atlas.AddSprite("Left", {0, 0, 16, 16});
    EXPECT_EQ(atlas.GetSprite("Left")->TextureRect(), Rect(0, 0, 16, 16)) << "a later sprite of the same name wins";
}

TEST(SpriteAtlas, LoadsFromADescriptionAndItsPicture) {
    TempFolder folder;
    WritePicture(folder / "icons.ppm");
    // The picture is named without a folder and is found beside the description, not in the
    // working folder.
    WriteText(folder / "icons.json", R"({"texture": "icons.ppm", "sprites": [
        {"name": "a", "rect": [0, 0, 2, 2]}, {"name": "b", "rect": [2, 0, 2, 1], "pivot": [0, 0]}]})");
    Result<std::shared_ptr<SpriteAtlas>> loaded = SpriteAtlas::LoadFile(folder / "icons.json");
    ASSERT_TRUE(loaded) << loaded.ErrorText();
    const SpriteAtlas& atlas = *loaded.Value();
    // The description has no name of its own, so the atlas is called after its file, without the
    // extension.
    EXPECT_EQ(atlas.Name(), "icons");
    ASSERT_EQ(atlas.GetTexture()->Width(), 4);
    // The picture's bottom row is the texture's first.
    EXPECT_EQ(atlas.GetTexture()->Pixel(0, 0)[2], 255) << "blue";
    EXPECT_EQ(atlas.GetTexture()->Pixel(0, 1)[0], 255) << "red";
    ASSERT_NE(atlas.GetSprite("b"), nullptr);
    EXPECT_EQ(atlas.GetSprite("b")->Pivot(), Vec2(0, 0));

    EngineContext context;
    EngineContext other;
    // One call registers the atlas under its name and its sprites under the atlas name, a slash
    // and their own name. Equal sprite names in differently named atlases thus get different keys.
    SpriteAtlas::Register(context, loaded.Value());
    EXPECT_EQ(AssetRegistry<SpriteAtlas>::Of(context).Find("icons"), loaded.Value());
    EXPECT_EQ(AssetRegistry<Sprite>::Of(context).Find("icons/a"), atlas.GetSprite("a"));
    EXPECT_EQ(AssetRegistry<Sprite>::Of(other).Find("icons/a"), nullptr) << "registered in its own context only";
}

namespace {

struct AtlasErrorCase {
    const char* name;
    const char* description;
    const char* expected;
};

class SpriteAtlasError : public ::testing::TestWithParam<AtlasErrorCase> {};

}  // namespace

TEST_P(SpriteAtlasError, NamesTheFileAndTheEntry) {
    LogCapture log;
    TempFolder folder;
    // The picture is valid and present in every case, so a failure comes from the description
    // alone.
    WritePicture(folder / "icons.ppm");
    WriteText(folder / "broken.json", GetParam().description);
    Result<std::shared_ptr<SpriteAtlas>> loaded = SpriteAtlas::LoadFile(folder / "broken.json");
    ASSERT_FALSE(loaded);
    EXPECT_NE(loaded.ErrorText().find("broken.json"), std::string::npos) << loaded.ErrorText();
    EXPECT_NE(loaded.ErrorText().find(GetParam().expected), std::string::npos) << loaded.ErrorText();
}

// In RectangleOutsideTheTexture the second sprite ends at 3 + 2 = 5 in a picture 4 pixels wide.
// Entries are counted from 0, so the message says sprites[1], although the first sprite is fine.
INSTANTIATE_TEST_SUITE_P(
    Descriptions, SpriteAtlasError,
    ::testing::Values(
        AtlasErrorCase{"MissingTexture", R"({"texture": "missing.png", "sprites": []})", "missing.png"},
        AtlasErrorCase{"NoTexture", R"({"sprites": []})", "needs a \"texture\""},
        AtlasErrorCase{"RectangleOutsideTheTexture",
                       R"({"texture": "icons.ppm", "sprites": [{"name": "a", "rect": [0, 0, 2, 2]}, {"name": "b", "rect": [3, 0, 2, 2]}]})",
                       "field 'sprites[1]': the rectangle lies outside the texture"},
        AtlasErrorCase{"RectangleOfThreeNumbers", R"({"texture": "icons.ppm", "sprites": [{"name": "a", "rect": [0, 0, 2]}]})",
                       "field 'sprites[0].rect': expected a list of 4"},
        AtlasErrorCase{"SpriteWithoutAName", R"({"texture": "icons.ppm", "sprites": [{"rect": [0, 0, 2, 2]}]})",
                       "field 'sprites[0]': a sprite needs a \"name\""}),
    Testing::CaseName());
