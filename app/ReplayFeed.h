#pragma once
// Plays a recording's frames into a game, one before each frame: the screen
// size the frame had and the input it sampled.

#include <cstddef>

#include "app/ReplayFile.h"
#include "game/session/GameSession.h"

namespace App {

class ReplayFeed {
public:
    /// `replay` is not owned; it outlives the feed.
    explicit ReplayFeed(const Replay& replay) : replay(replay) {}

    /// Gives `session` the recorded screen size; call before the first frame.
    void Begin(Game::GameSession& session) const;
    bool Done() const { return next == replay.frames.size(); }
    /// Queues the next frame's input on `session` (and its screen size, if it
    /// changed); returns the frame's length. Not once Done().
    float Next(Game::GameSession& session);

private:
    const Replay& replay;
    std::size_t next = 0;
};

}  // namespace App
