/*
 * Connects the world, the screens and the player through callbacks and decides how a stage ends.
 * Start wires what lasts and asks for the first load; Init then runs after a load and wires what
 * belongs to the new stage. Play starts the loaded stage, and either Fail or Complete ends it.
 * `isStageEnded` lets only the first of those two count until the next Init clears it.
 */
#include "game/flow/MainScene.h"

#include "framework/publish/AdManager.h"
#include "framework/services/DeviceManager.h"
#include "framework/services/GameManager.h"
#include "framework/services/SoundManager.h"
#include "framework/ui/SettingsScreen.h"
#include "game/flow/World.h"
#include "game/player/PlayerCtrl.h"
#include "game/screens/CompleteScreen.h"
#include "game/screens/FailScreen.h"
#include "game/screens/MainScreen.h"
#include "game/screens/MainUI.h"
#include "game/screens/PlayScreen.h"
#include "game/stage/Stage.h"
#include "platform/core/Callback.h"
#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"

namespace Game {

using namespace Engine;

void MainScene::Describe(FieldList<MainScene>& f) {
    f.Field("world", &MainScene::world);
    f.Field("mainUI", &MainScene::mainUI);
    f.Field("victoryEffect", &MainScene::victoryEffect);
    f.Field("settingsScreen", &MainScene::settingsScreen);
    f.Field("recordMode", &MainScene::recordMode, false);
    f.Field("interstitialInterval", &MainScene::interstitialInterval, 3).Range(0, 1000);
}

void MainScene::Start() {
    World* w = world.Get();
    MainUI* ui = mainUI.Get();
    if (!w || !ui) {
        Log::Error("MainScene on '", Object().Path(), "' needs its world and mainUI");
        return;
    }
    // Nothing is shown until the first load's Init: Play needs a loaded stage.
    ui->HideAll();

    // Every callback holds its target weakly: one whose target was destroyed does nothing.
    const Callback<> init = Callback<>::Bind(*this, &MainScene::Init);
    // A load takes the callback to run when it is done, which is how Init gets its turn after the
    // stage exists.
    const Callback<Callback<>> loadStage = Callback<Callback<>>::Bind(*w, &World::LoadStage);
    if (Quorvel::Standard::GameManager* manager = Quorvel::Standard::GameManager::Instance()) {
        manager->BackButtonAction.Set(*this, &MainScene::OnBackKey);
    }
    if (MainScreen* screen = ui->MainScreen.Get()) {
        screen->startGame.Set(*this, &MainScene::Play);
        if (Quorvel::Standard::SettingsScreen* settings = settingsScreen.Get()) {
            screen->openSettings.Set(*settings, &Quorvel::Standard::SettingsScreen::Show);
        }
    }
    if (FailScreen* screen = ui->FailScreen.Get()) {
        // After a loss the screen loads through the World directly, so no ad comes between. The
        // complete screen below goes through LoadAfterComplete instead.
        screen->loadMap = loadStage;
        screen->sceneInit = init;
    }
    if (CompleteScreen* screen = ui->CompleteScreen.Get()) {
        screen->loadMap.Set(*this, &MainScene::LoadAfterComplete);
        screen->sceneInit = init;
    }
    if (PlayScreen* screen = ui->PlayScreen.Get()) screen->onAllEnemiesFallen.Set(*this, &MainScene::Complete);
    w->LoadStage(init);
}

// The screens receive this as `sceneInit`, so it must be able to run again for each load: it hides
// the victory effect, clears the ended flag and shows the saved stage number, or 1 when none is
// saved.
void MainScene::Init() {
    World* w = world.Get();
    MainUI* ui = mainUI.Get();
    if (!w || !ui) return;
    if (SceneObject* effect = victoryEffect.Get()) effect->SetActive(false);
    isStageEnded = false;
    w->Init();
    ui->Init();
    ui->ShowLevel(Prefs::GetInt(World::StageNumberKey, 1));

    Stage* stage = w->currentStage.Get();
    PlayScreen* playScreen = ui->PlayScreen.Get();
    if (!stage || !playScreen) {
        Log::Error("MainScene: no stage or play screen to connect after the load");
        return;
    }
    // The stage and its player are taken anew from the world here, so their callbacks have to be
    // set after each load; those set in Start belong to objects that stay.
    stage->onEnemyFallen.Set(*playScreen, &PlayScreen::OnEnemyFallen);
    stage->onEnemyCount.Set(*playScreen, &PlayScreen::SetEnemyCount);
    if (PlayerCtrl* player = stage->playerCtrl.Get()) {
        player->onDeath.Set(*this, &MainScene::Fail);
        player->onReload.Set(*playScreen, &PlayScreen::ShowReload);
        // Closes the reload loop: the player asks the play screen to show the reload, and the
        // screen tells the player when it has ended.
        playScreen->onReloadEnd.Set(*player, &PlayerCtrl::EndReload);
    }
    // Reached only when both the stage and the play screen were found. It is not cleared here
    // again, which is why Play also tests the current stage.
    ready = true;
    Quorvel::Standard::SoundManager::PlayMusic(Quorvel::Standard::MusicType::Title);
}

void MainScene::Play() {
    World* w = world.Get();
    MainUI* ui = mainUI.Get();
    if (!ready || !w || !ui || !w->currentStage) {
        Log::Warning("MainScene.Play before a stage was loaded; ignored");
        return;
    }
    w->Play();
    ui->Play();
    Quorvel::Standard::SoundManager::PlayMusic(Quorvel::Standard::MusicType::Play);
}

// A later Fail or Complete for the same stage returns at once. Record mode leaves out only the
// fail screen; the world, the player, the music and the vibration are handled as usual.
void MainScene::Fail() {
    if (isStageEnded) return;
    World* w = world.Get();
    MainUI* ui = mainUI.Get();
    if (!recordMode && ui) ui->Fail();
    if (w) w->Fail();
    if (w && w->currentStage) {
        if (PlayerCtrl* player = w->currentStage->playerCtrl.Get()) player->StopAll();
    }
    isStageEnded = true;
    lastStageWon = false;
    // The music makes way for the stage's end.
    Quorvel::Standard::SoundManager::StopMusic();
    Quorvel::Standard::SoundManager::PlayOneShot(Quorvel::Standard::SoundType::TickTock);
    // The player was caught: the device vibrates (not while the sound is off).
    Quorvel::Standard::DeviceManager::Vibrate();
}

// Without a world it returns before the stage is marked as ended, so no win is counted or saved.
void MainScene::Complete() {
    if (isStageEnded) return;
    World* w = world.Get();
    if (!w) return;
    const int number = Prefs::GetInt(World::StageNumberKey, 1);
    isStageEnded = true;
    lastStageWon = true;
    ++completedStages;
    Quorvel::Standard::SoundManager::StopMusic();
    Quorvel::Standard::SoundManager::PlayOneShot(Quorvel::Standard::SoundType::Ring);
    // The win's experience is saved before the next stage's number: a save that
    // fails between the two leaves this stage to play again, never a reward skipped.
    if (MainUI* ui = mainUI.Get(); ui && ui->CompleteScreen) ui->CompleteScreen->GrantExperience();
    // Goes back to stage 1 after the last. With 10 stages, 9 is saved as 10, and 10 is greater
    // than 9 and becomes 1; a saved number beyond the count also returns to 1.
    w->SaveStageNumber(number > w->StageCount() - 1 ? 1 : number + 1);
    Stage* stage = w->currentStage.Get();
    // The world goes on to its own Complete below, but the player may fire no more shots in a
    // stage already won.
    if (stage && stage->playerCtrl) stage->playerCtrl->canShoot = false;
    if (!recordMode) {
        if (MainUI* ui = mainUI.Get()) ui->Complete();
    }
    w->Complete();
    if (SceneObject* effect = victoryEffect.Get()) effect->SetActive(true);
}

void MainScene::LoadAfterComplete(Callback<> init) {
    World* w = world.Get();
    if (!w) return;
    // An interval of 0 turns the ads off, and testing it first also keeps the remainder from
    // dividing by zero. With an interval of 3, counts of 3 and 6 show an ad, while 4 and 5 load
    // straight away.
    if (interstitialInterval == 0 || completedStages % interstitialInterval != 0) {
        w->LoadStage(init);
        return;
    }
    // The load waits for the ad to close (at once when there is none to show).
    const Callback<Callback<>> loadStage = Callback<Callback<>>::Bind(*w, &World::LoadStage);
    // Both callbacks are captured by value because the ad may close after this method has
    // returned. The token ties the call to this object, so nothing is loaded once it is destroyed.
    Quorvel::Standard::AdManager::ShowInterstitialAd(Callback<>([loadStage, init] { loadStage.Invoke(init); }, Token()));
}

// The back key acts only while the settings are showing; at other times it does nothing here.
void MainScene::OnBackKey() {
    Quorvel::Standard::SettingsScreen* settings = settingsScreen.Get();
    if (settings && settings->Object().ActiveInHierarchy()) settings->OnClickBackButton();
}

}  // namespace Game
