#pragma once
// Records a run as it is played (--record): the header before the game
// starts, then after every frame the input that frame sampled, its length
// and a new screen size; at the end the final state's hash.

#include <memory>

#include "app/CommandLine.h"
#include "app/ReplayWriter.h"
#include "game/session/GameSession.h"
#include "platform/core/Result.h"
#include "platform/storage/KeyValueStore.h"

namespace App {

class RunRecorder {
public:
    /// Starts the recording of a run of `options` on the saved data `store`, as
    /// it stands before the game starts, with frames of `fixedFrameTime` (0: of
    /// any length) on a screen of `width` x `height`. Fails naming the file.
    static Engine::Result<std::unique_ptr<RunRecorder>> Start(const Options& options, const Engine::KeyValueStore& store,
                                                              float fixedFrameTime, int width, int height);

    /// Keeps the frame `session` has just run.
    void AfterFrame(Game::GameSession& session);
    /// Ends the recording with the hash of the final state.
    Engine::Result<void> Finish(std::uint64_t finalStateHash);

private:
    RunRecorder(std::unique_ptr<ReplayWriter> writer, int width, int height);

    std::unique_ptr<ReplayWriter> writer;
    int width, height;
};

}  // namespace App
