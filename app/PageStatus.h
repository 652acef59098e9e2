#pragma once
// What the browser page shows of the game for those who watch it (the page's
// own tests among them): frames drawn, the screen shown, the level number on
// it and the stages won since the page loaded. The browser build publishes it
// as the page's `window.sinkhole` after every frame.

#include <string>

#include "app/ShotCounter.h"
#include "app/StageLines.h"
#include "game/session/GameSession.h"

namespace App {

struct PageStatus {
    int frames = 0;
    /// "title", "play", "complete", "fail", or "" while none of them is shown (the splash).
    std::string screen;
    /// The "Level N" number of the loaded stage; 0 before one is loaded.
    int level = 0;
    int stagesWon = 0;
};

/// Follows a session frame by frame; `session` (not owned) outlives it.
class PageStatusWatch {
public:
    explicit PageStatusWatch(Game::GameSession& session);
    /// Looks at the game after a frame was drawn.
    const PageStatus& AfterFrame();

private:
    Game::GameSession& session;
    ShotCounter counter;
    StageLines stages;
    PageStatus status;
};

/// Sets the page's `window.sinkhole` to `status` (browser build only).
void PublishPageStatus(const PageStatus& status);

}  // namespace App
