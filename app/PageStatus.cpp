/*
 * Rebuilds the page's view of the game after a frame: it counts the frame, lets the stage follower
 * look at the session, then asks the session's UI and world what is showing. One status object is
 * kept and updated in place, so a value that is not refreshed carries over from the frame before.
 */
#include "app/PageStatus.h"

#include "framework/ui/LogoScreen.h"
#include "game/flow/MainScene.h"
#include "game/flow/World.h"
#include "game/screens/CompleteScreen.h"
#include "game/screens/FailScreen.h"
#include "game/screens/MainScreen.h"
#include "game/screens/MainUI.h"
#include "game/screens/PlayScreen.h"
#include "platform/core/ServiceSlot.h"

namespace App {
namespace {

template <typename S>
bool Shown(const Engine::Ref<S>& screen) {
    const S* shown = screen.Get();
    return shown && shown->IsShown();
}

std::string ShownScreen(const Game::MainUI& ui, const Quorvel::Standard::LogoScreen* logo) {
    // The end screens come over the play screen, so they are asked first; the
    // maker's splash covers the title until it ends.
    if (Shown(ui.CompleteScreen)) return "complete";
    if (Shown(ui.FailScreen)) return "fail";
    if (Shown(ui.PlayScreen)) return "play";
    if (Shown(ui.MainScreen) && !(logo && logo->Object().ActiveInHierarchy())) return "title";
    return "";
}

}  // namespace

// The header declares `counter` before `stages`, so it is already constructed when it is passed on
// here.
PageStatusWatch::PageStatusWatch(Game::GameSession& session) : session(session), stages(session, counter, false, false) {}

const PageStatus& PageStatusWatch::AfterFrame() {
    ++status.frames;
    stages.Look();
    status.stagesWon = stages.Won();
    // Cleared before the early return, so an unready game reports "" and not the last frame's
    // screen. The level is not reset.
    status.screen.clear();
    Game::MainScene* conductor = session.Conductor();
    if (!conductor || !conductor->Ready()) return status;
    const auto* logo = Engine::ServiceSlot<Quorvel::Standard::LogoScreen>::Get(session.Context());
    if (const Game::MainUI* ui = conductor->mainUI.Get(); ui && ui->Object().ActiveInHierarchy()) status.screen = ShownScreen(*ui, logo);
    if (const Game::World* world = conductor->world.Get()) status.level = world->loadedStageNumber;
    return status;
}

}  // namespace App
