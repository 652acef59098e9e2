#include "game/screens/MainScreen.h"

#include "framework/animation/UIAnimation.h"
#include "framework/services/StartupSplash.h"
#include "platform/core/EngineContext.h"
#include "platform/ui/widgets/Button.h"

namespace Game {

using namespace Engine;

void MainScreen::Describe(FieldList<MainScreen>& f) {
    f.Field("StartButton", &MainScreen::StartButton);
    f.Field("settingsButton", &MainScreen::settingsButton);
    f.Field("entrance", &MainScreen::entrance);
}

void MainScreen::Operations(OperationList<MainScreen>& o) {
    o.Operation("OnClickStart", &MainScreen::OnClickStart);
    o.Operation("OnClickSettings", &MainScreen::OnClickSettings);
}

void MainScreen::OnClickStart() {
    startGame.Invoke();
}

void MainScreen::OnClickSettings() { openSettings.Invoke(); }

void MainScreen::OnEnable() {
    if (!created) {
        // Enabled as the scene is made, before the animations below it are awake: they start a frame later.
        created = true;
        StartRoutine(EntranceAfterCreation());
        return;
    }
    BeginEntrance();
}

Routine MainScreen::EntranceAfterCreation() {
    co_await NextFrame{};
    BeginEntrance();
}

void MainScreen::BeginEntrance() {
    Quorvel::Standard::StartupSplash* splash = Context().Find<Quorvel::Standard::StartupSplash>();
    if (!splash || !splash->SplashShown()) {
        PlayEntrance();
    } else if (!waitingForSplash) {
        // The title may be hidden and shown again under the splash: one wait is enough.
        waitingForSplash = true;
        splash->SplashEnded().Add(*this, &MainScreen::PlayEntrance);
    }
}

void MainScreen::PlayEntrance() {
    waitingForSplash = false;
    for (const Engine::Ref<Quorvel::Standard::UIAnimation>& animation : entrance) {
        if (animation) animation->StartAnimation();
    }
}

}  // namespace Game
