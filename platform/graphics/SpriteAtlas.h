#pragma once
// A texture with named sprites cut from it. An atlas is described in a JSON
// file next to its picture:
//
//   { "texture": "characters.png",
//     "sprites": [ { "name": "07", "rect": [0, 0, 128, 128], "pivot": [0.5, 0.5] }, ... ] }
//
// "texture" is relative to the description's folder; "pivot" is optional.
// Registered atlases make their sprites nameable in content as "Atlas/Sprite".

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"
#include "platform/graphics/Sprite.h"

namespace Engine {

class EngineContext;

class SpriteAtlas {
public:
    static constexpr std::string_view AssetKind = "sprite atlas";

    SpriteAtlas(std::string name, std::shared_ptr<Texture> texture);

    /// Reads a description file and its picture; the atlas is named after the description's stem.
    static Result<std::shared_ptr<SpriteAtlas>> LoadFile(const std::filesystem::path& description);
    /// Registers the atlas under its name in `context`, and each sprite as "<atlas>/<sprite>".
    static void Register(EngineContext& context, const std::shared_ptr<SpriteAtlas>& atlas);

    const std::string& Name() const { return name; }
    const std::shared_ptr<Texture>& GetTexture() const { return texture; }

    /// Cuts a sprite; a rectangle outside the texture is refused (logged, nullptr).
    /// A later sprite of the same name replaces an earlier one in lookups.
    std::shared_ptr<Sprite> AddSprite(const std::string& spriteName, const Rect& pixelRect, const Vec2& pivot = Vec2(0.5f));
    /// The sprite named `spriteName`, or nullptr.
    [[nodiscard]] std::shared_ptr<Sprite> GetSprite(std::string_view spriteName) const;
    /// Every sprite in the order added.
    const std::vector<std::shared_ptr<Sprite>>& Sprites() const { return sprites; }

private:
    std::string name;
    std::shared_ptr<Texture> texture;
    std::vector<std::shared_ptr<Sprite>> sprites;
};

}  // namespace Engine
