/*
 * Counts the presses that come while the player is able to shoot. BeforeFrame reads the game's
 * state ahead of the step and AfterFrame reads the press behind it, so the two have to enclose the
 * same step.
 */
#include "app/ShotCounter.h"

#include "game/flow/MainScene.h"
#include "game/flow/World.h"
#include "game/player/PlayerCtrl.h"
#include "game/screens/MainUI.h"
#include "game/screens/PlayScreen.h"
#include "game/stage/Stage.h"

namespace App {

void ShotCounter::BeforeFrame(const Game::MainScene* conductor) {
    // Cleared first, so that an early return below leaves this frame's press uncounted.
    armed = false;
    if (!conductor || !conductor->Object().ActiveInHierarchy() || conductor->isStageEnded || !conductor->mainUI || !conductor->world) return;
    const Game::PlayScreen* play = conductor->mainUI->PlayScreen.Get();
    const Game::Stage* stage = conductor->world->currentStage.Get();
    if (!play || !play->Object().ActiveInHierarchy() || !stage || !stage->playerCtrl) return;
    const Game::PlayerCtrl& player = *stage->playerCtrl;
    armed = player.canShoot && !player.isReloading && !player.isAiming;
}

void ShotCounter::AfterFrame(const Engine::Input& input) {
    if (armed && input.PointerDown()) ++shots;
}

}  // namespace App
