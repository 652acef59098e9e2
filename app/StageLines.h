#pragma once
// The line printed for each stage a run plays once it ends (its number, won or
// lost, runners fallen of all, shots, game seconds, and the live objects,
// meshes and routines), and giving up a stage that does not end.

#include "app/ShotCounter.h"
#include "game/session/GameSession.h"
#include "platform/core/Lifetime.h"

namespace Game {
class Stage;
}

namespace App {

class StageLines {
public:
    /// `session` and `counter` (not owned) outlive the lines. With `giveUp` a
    /// stage not ended after StageTimeLimit of game time is failed, as a run
    /// without a window does; with `print` each stage's line is printed.
    StageLines(Game::GameSession& session, ShotCounter& counter, bool giveUp, bool print);

    /// Looks at the game between frames; returns whether a stage has ended since the last look.
    bool Look();
    int Played() const { return played; }
    int Won() const { return won; }

private:
    Game::GameSession& session;
    ShotCounter& counter;
    bool giveUp;
    bool print;
    int played = 0, won = 0;
    bool wasEnded = true;
    double stageStart = 0.0;
    // Held weakly: the next load destroys the stage seen last.
    Engine::Ref<const Game::Stage> stageSeen;
};

}  // namespace App
