/*
 * Hands a recording to a session frame by frame: Begin sets the starting screen size, Next the
 * changes of one frame.
 */
#include "app/ReplayFeed.h"

namespace App {

void ReplayFeed::Begin(Game::GameSession& session) const {
    session.GetScreen().SetSize(replay.header.screenWidth, replay.header.screenHeight);
}

float ReplayFeed::Next(Game::GameSession& session) {
    // `next` moves on here, so Done() turns true once the last frame is handed over.
    const ReplayFrame& frame = replay.frames[next++];
    if (frame.screenSize) session.GetScreen().SetSize(frame.screenSize->first, frame.screenSize->second);
    for (const Engine::InputEvent& event : frame.events) session.GetInput().Queue(event);
    return frame.seconds;
}

}  // namespace App
