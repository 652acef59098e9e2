/*
 * Hashes the session once and uses that value for the printed line, the recording and the
 * comparison with the replay. A run with neither recorder nor replay returns before any hashing.
 */
#include "app/FinalState.h"

#include <cstdio>

#include "game/session/StateHash.h"

namespace App {

int FinishRecording(Game::GameSession& session, RunRecorder* recorder, const Replay* replay, int code) {
    if (!recorder && !replay) return code;
    const std::uint64_t hash = Game::StateHash(session);
    // Asked for by --record and --replay: printed with --quiet too.
    std::printf("final state: %s\n", Game::StateHashText(hash).c_str());
    if (recorder) {
        // A failed write returns here, before the replay is compared.
        if (const Engine::Result<void> finished = recorder->Finish(hash); !finished) {
            std::fprintf(stderr, "sinkhole: %s\n", finished.ErrorText().c_str());
            return 1;
        }
    }
    // A mismatch replaces the caller's code with 1.
    if (replay && hash != replay->finalStateHash) {
        std::fprintf(stderr, "sinkhole: the replay ended in state %s, the recorded run in %s: the game did not play as recorded\n",
                     Game::StateHashText(hash).c_str(), Game::StateHashText(replay->finalStateHash).c_str());
        return 1;
    }
    return code;
}

}  // namespace App
