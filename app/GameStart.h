#pragma once
// Loads the game for a run and applies the options that need its content.

#include <memory>

#include "app/CommandLine.h"
#include "game/session/GameSession.h"
#include "platform/core/Result.h"
#include "platform/storage/KeyValueStore.h"

namespace App {

/// The session settings the options ask for: the content folder, the saved
/// data `store` (not owned; it outlives the session) and the device answers,
/// with `hardware` (not owned, it outlives the session) as the device's; none:
/// a stand-in that only records what is asked of it.
Game::SessionSettings SessionSettingsFor(const Options& options, Engine::KeyValueStore* store,
                                         Engine::DeviceHardware* hardware = nullptr);

/// Checks options.contentDir as sinkhole-validate does (see CheckContent) and
/// refuses it on any problem, naming the first; a folder this program found
/// sound as it is now is not checked again (ContentCheckRecord). Else loads the game from it
/// and, with --stage, saves the stage to start at once it is known to be one
/// of the content's stages; with --no-ads
/// the scene's ad network is removed before the first frame, so every ad the
/// game asks for closes at once; with --house-ads-server the deployment's
/// domain becomes that address for this run and the web client may fetch
/// plain http from this machine. The error is a line to show as it is.
Engine::Result<std::unique_ptr<Game::GameSession>> StartGame(const Options& options, Engine::KeyValueStore* store,
                                                             Engine::DeviceHardware* hardware = nullptr);

}  // namespace App
