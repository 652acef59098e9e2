#pragma once
// The pictures the game's content names that no file holds: the framework's
// Standard set (its overlay's dialogs, stars and logo) and the game's Previews
// (character previews, stage thumbnails), painted in code. The identity
// service's country flags are not among them: the game places no identity
// service, so it does not pay for painting them (see FlagArt).

#include "platform/core/EngineContext.h"

namespace Game {

/// Registers them in `context` before its content loads; every session does.
void RegisterGameAssets(Engine::EngineContext& context);

}  // namespace Game
