#pragma once
// Loads the game for a run and applies the options that need its content.

#include <memory>

#include "app/CommandLine.h"
#include "game/session/GameSession.h"
#include "platform/core/Result.h"

namespace App {

/// Loads the game from options.contentDir and, with --stage, saves the stage to
/// start at once it is known to be one of the content's stages. The error is a
/// line to show as it is. Prefs must be bound.
Engine::Result<std::unique_ptr<Game::GameSession>> StartGame(const Options& options);

}  // namespace App
