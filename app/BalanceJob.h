#pragma once
// One run of a balance report: the built-in player plays one stage from the
// title to its end, with a seed and a skill, and what happened is kept.

#include <cstdint>

#include "app/CommandLine.h"
#include "platform/core/Result.h"
#include "platform/storage/KeyValueStore.h"

namespace App {

struct BalanceOutcome {
    bool won = false;
    int shots = 0;
    /// Game time from the stage's start to its end.
    double seconds = 0.0;
    int fallen = 0;
};

/// Plays stage `stage` with `seed` at `skill` under `base`'s other options
/// (its content, offline, without ads), on `store` emptied first. Fails when
/// the game does not start, quits, cannot save, or a stop signal came.
Engine::Result<BalanceOutcome> PlayBalanceStage(const Options& base, Engine::KeyValueStore& store, int stage, std::uint64_t seed,
                                                float skill);

}  // namespace App
