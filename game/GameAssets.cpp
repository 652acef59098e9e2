#include "game/GameAssets.h"

#include "framework/ui/art/StandardArt.h"

namespace Game {

void RegisterGameAssets(Engine::EngineContext& context) { Quorvel::Standard::StandardArt::Register(context); }

}  // namespace Game
