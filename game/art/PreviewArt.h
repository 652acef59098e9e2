#pragma once
// The game's small pictures that screens fetch by name through the
// framework's SpriteAtlasManager, painted in code (no picture files) when one
// of them is first shown (AtlasBuilder): one sprite atlas "Previews" holding
//
//   00 .. 07          160 x 160: a runner's portrait on a round badge, one
//                     colour per character (character previews).
//   Stage_01 .. 20    192 x 128: the stage seen from above, the grass field
//                     with the dark hole and the stage's runners as dots,
//                     more of them in later stages (stage thumbnails).
//
// Every picture carries its own colours: show it with a white image colour.

#include <memory>
#include <string_view>

#include "platform/graphics/SpriteAtlas.h"

namespace Engine {
class EngineContext;
}

namespace Game {

class PreviewArt {
public:
    static constexpr std::string_view AtlasName = "Previews";
    /// Characters 0 .. CharacterCount - 1 have a preview.
    static constexpr int CharacterCount = 8;
    /// Stages 1 .. StageCount have a thumbnail.
    static constexpr int StageCount = 20;

    /// Every picture in a new atlas named AtlasName, painted when its pixels are first needed.
    [[nodiscard]] static std::shared_ptr<Engine::SpriteAtlas> Paint();
    /// Makes the atlas (Paint) and registers it and its sprites in `context` ("Previews/07"), replacing what was there.
    static std::shared_ptr<Engine::SpriteAtlas> Register(Engine::EngineContext& context);
};

}  // namespace Game
