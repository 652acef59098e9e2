#pragma once
// Country flags painted in code (no picture files): one sprite atlas "Flags"
// whose sprites are named by the English country name they show ("France",
// "Cote d’Ivoire", "Reunion"), each 96 x 64 pixels (3:2). Painting them takes
// several milliseconds, so it waits until a flag is first shown (AtlasBuilder),
// and only a context whose content names them (a title that places the
// identity service, the gallery) registers them.
// The flags are simplified to stripes, crosses, discs, stars and triangles;
// emblems with fine detail are left out.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/graphics/SpriteAtlas.h"

namespace Engine {
class EngineContext;
}

namespace Quorvel::Standard {

class FlagArt {
public:
    static constexpr std::string_view AtlasName = "Flags";
    static constexpr int Width = 96;
    static constexpr int Height = 64;

    /// The country names that have a flag, in painting order.
    [[nodiscard]] static std::vector<std::string_view> Countries();
    /// Every flag in a new atlas named AtlasName, painted when its pixels are first needed.
    [[nodiscard]] static std::shared_ptr<Engine::SpriteAtlas> Paint();
    /// Makes the flags (Paint) and registers the atlas (and its sprites as
    /// "Flags/<country>") in `context`. Do it before loading content that names them.
    static std::shared_ptr<Engine::SpriteAtlas> Register(Engine::EngineContext& context);
};

}  // namespace Quorvel::Standard
