#pragma once
// Counts the shots of a stage from the game's side: a press while the player
// may shoot. The same for the built-in player, a person and a replay, so a
// replay's stage lines are the recorded run's.

#include "platform/input/Input.h"

namespace Game {
class MainScene;
}

namespace App {

class ShotCounter {
public:
    /// Looks, before a frame, whether a press in it would fire (`conductor`:
    /// the session's, nullptr when it has none).
    void BeforeFrame(const Game::MainScene* conductor);
    /// Counts the frame's press, if it fires.
    void AfterFrame(const Engine::Input& input);

    int Shots() const { return shots; }
    void Reset() { shots = 0; }

private:
    bool armed = false;
    int shots = 0;
};

}  // namespace App
