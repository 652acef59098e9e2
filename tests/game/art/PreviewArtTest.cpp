// The game's previews: every character and stage has its picture under the
// name the sprite atlas manager asks for, each character in its own colour.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "framework/ui/SpriteAtlasManager.h"
#include "game/art/PreviewArt.h"
#include "platform/core/EngineContext.h"
#include "platform/graphics/AssetRegistry.h"
#include "platform/graphics/Texture.h"

using namespace Engine;
using Game::PreviewArt;
using Quorvel::Standard::SpriteAtlasManager;

namespace {

/// The pixel of `sprite` at (fx, fy) of its size, measured from its top-left corner.
std::tuple<int, int, int, int> PixelAt(const Sprite& sprite, float fx, float fy) {
    // The fractions are taken of the sprite's own rectangle, which may be only part of the
    // texture.
    const Rect& rect = sprite.TextureRect();
    const int x = static_cast<int>(rect.Min().x + fx * rect.Width());
    // fy runs downward while the rows of the rectangle count upward, and Max().y is one past its
    // top row. With a top and a height of 100, fy 0 gives row 99 and fy 0.25 gives 99 - 25 = 74.
    // Both fractions must stay below 1, or the pixel falls outside the rectangle.
    const int y = static_cast<int>(rect.Max().y) - 1 - static_cast<int>(fy * rect.Height());
    const auto p = sprite.GetTexture()->Pixel(x, y);
    return {p[0], p[1], p[2], p[3]};
}

TEST(PreviewArt, EveryCharacterAndStageHasItsPictureUnderTheManagersName) {
    EngineContext context;
    const std::shared_ptr<SpriteAtlas> atlas = PreviewArt::Register(context);
    ASSERT_EQ(atlas->Sprites().size(), static_cast<std::size_t>(PreviewArt::CharacterCount + PreviewArt::StageCount));
    const AssetRegistry<Sprite>& sprites = AssetRegistry<Sprite>::Of(context);
    // Equal colours collapse into one entry, so two characters drawn alike leave the set smaller
    // than CharacterCount.
    std::set<std::tuple<int, int, int, int>> bodies;
    for (int id = 0; id < PreviewArt::CharacterCount; ++id) {
        const std::shared_ptr<Sprite> preview = atlas->GetSprite(SpriteAtlasManager::TwoDigits(id));
        ASSERT_NE(preview, nullptr) << id;
        // The registry must hand out the very sprite the atlas holds, not an equal one: the
        // pointers are compared.
        EXPECT_EQ(sprites.Find("Previews/" + SpriteAtlasManager::TwoDigits(id)), preview);
        const auto body = PixelAt(*preview, 0.5f, 0.55f);
        EXPECT_EQ(std::get<3>(body), 255) << "the body is drawn opaque: " << id;
        bodies.insert(body);
    }
    EXPECT_EQ(bodies.size(), static_cast<std::size_t>(PreviewArt::CharacterCount)) << "one colour per character";
    // Stages count from 1 and include StageCount, while character ids start at 0.
    for (int stage = 1; stage <= PreviewArt::StageCount; ++stage) {
        const std::shared_ptr<Sprite> thumbnail = atlas->GetSprite(SpriteAtlasManager::StageName(stage));
        ASSERT_NE(thumbnail, nullptr) << stage;
        EXPECT_EQ(std::get<3>(PixelAt(*thumbnail, 0.5f, 0.84f)), 255) << "the field and the player: " << stage;
    }
}

}  // namespace
