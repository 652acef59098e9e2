/*
 * Passes one context to both picture sets, the framework's first, then the game's.
 */
#include "game/GameAssets.h"

#include "framework/ui/art/StandardArt.h"
#include "game/art/PreviewArt.h"

namespace Game {

void RegisterGameAssets(Engine::EngineContext& context) {
    Quorvel::Standard::StandardArt::Register(context);
    PreviewArt::Register(context);
}

}  // namespace Game
