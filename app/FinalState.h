#pragma once
// The end of a recorded or replayed run: the final state's hash is printed
// ("final state: 0123456789abcdef"), kept in the recording, or checked
// against the recorded run's.

#include "app/ReplayFile.h"
#include "app/RunRecorder.h"
#include "game/session/GameSession.h"

namespace App {

/// With a recorder or a replay, prints the hash of `session`'s state, ends
/// the recording with it, and checks a replay's against the recorded one.
/// Returns `code`, or 1 when the recording cannot be written or the replay
/// ended elsewhere than the recorded run (each told in one line on stderr).
int FinishRecording(Game::GameSession& session, RunRecorder* recorder, const Replay* replay, int code);

}  // namespace App
