#include "game/GameAssets.h"

#include "framework/services/art/FlagArt.h"
#include "framework/ui/art/StandardArt.h"
#include "game/art/PreviewArt.h"

namespace Game {

void RegisterGameAssets(Engine::EngineContext& context) {
    Quorvel::Standard::StandardArt::Register(context);
    Quorvel::Standard::FlagArt::Register(context);
    PreviewArt::Register(context);
}

}  // namespace Game
