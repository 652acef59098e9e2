#include "framework/services/GameManager.h"

#include "framework/services/SaveDataManager.h"
#include "framework/services/SoundManager.h"
#include "framework/services/StartupSplash.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/storage/Prefs.h"

namespace Quorvel::Standard {

using namespace Engine;

namespace {

/// The pause switch of an engine context. It belongs to the context, not to
/// the manager, so that it holds, and drives the time scale, with no manager.
struct PauseSwitch {
    bool paused = false;
};

}  // namespace

void GameManager::Describe(FieldList<GameManager>&) {}

void GameManager::Awake() {
    SingletonComponent::Awake();
    if (Instance() != this) return;
    // Kept, with the overlay beneath it, when the next scene is loaded.
    Object().GetScene()->KeepAcrossLoads(Object());
    Time::SetRunInBackground(false);
    // Measured before the day's count can move the last access.
    const bool mended = MendFutureLastAccess();
    const TimeSpan away = mended ? TimeSpan{} : Clock::Now() - SaveDataManager::LastAccessDateTime();
    SaveDataManager::SetOfflineTime(away.milliseconds < 0 ? TimeSpan{} : away);
    playedTodayGame = false;
    commonUI = GetComponentInChildren<OverlayBackKey>();
    if (!commonUI) Log::Error("GameManager on '", Object().Path(), "': no overlay on its object or among its active children; the back key goes straight to BackButtonAction");
}

void GameManager::Start() {
    WaitForSplash();
    CheckNextDay();
}

void GameManager::WaitForSplash() {
    // Looked for at the first frame, when every object of the scene has
    // awoken: the splash below the overlay below this object awakes after it.
    StartupSplash* splash = Context().Find<StartupSplash>();
    if (splash && splash->SplashShown()) {
        splash->SplashEnded().Add(*this, &GameManager::EndLogoScreen);
    } else {
        // The splash is missing or already over: without this the sound would stay muted.
        EndLogoScreen();
    }
}

void GameManager::Update() {
    const Input* input = Context().Find<Input>();
    if (input && input->KeyDown(Key::Back)) OnClickBackButton();
}

bool GameManager::MendFutureLastAccess() {
    // Only a last access that was really stored can lie in the future by mistake;
    // the default (the release moment) may, and then nothing changes.
    if (!Prefs::HasKey("LastAccessYear")) return false;
    if (SaveDataManager::LastAccessDateTime() <= Clock::Now()) return false;
    Log::Warning("the saved last access ", SaveDataManager::LastAccessDateTime().ToString(), " lies after now (",
                 Clock::Now().ToString(), "); it is set to now without counting a day");
    SaveDataManager::UpdateLastAccess();
    return true;
}

void GameManager::CheckNextDay() {
    if (!SaveDataManager::CheckAfterDayAccess()) return;
    SaveDataManager::SetAccessDayInRowNum(SaveDataManager::CheckVeryNextDayAccess() ? SaveDataManager::AccessDayInRowNum() + 1 : 1);
    SaveDataManager::UpdateLastAccess();
    SaveDataManager::SetAccessDayNum(SaveDataManager::AccessDayNum() + 1);
    SaveDataManager::SetTodayRateApp(false);
}

void GameManager::UpdateLastAccessAndSendNotification() {
    // Both steps act on saved data only: they need no manager.
    CheckNextDay();
    SaveDataManager::UpdateLastAccess();
}

void GameManager::OnClickBackButton() {
    if (commonUI && commonUI->OnClickBackButton()) return;
    BackButtonAction.Invoke();
}

void GameManager::EndLogoScreen() {
    SoundManager::RestoreSoundState();
    EndLogoScreenAction.Invoke();
}

RoutineHandle GameManager::StartStaticRoutine(Routine routine) {
    GameManager* manager = Instance();
    if (!manager) {
        ServiceSlot<GameManager>::Call("GameManager::StartStaticRoutine", [](GameManager&) {});
        return {};
    }
    return manager->StartRoutine(std::move(routine));
}

void GameManager::QuitApplication() { Application::Quit(); }

void GameManager::RunOnStart() { Application::SetQuitRequestHandler(&GameManager::WantsToQuit); }

bool GameManager::WantsToQuit() { return true; }

bool GameManager::Pause() {
    const EngineContext* context = EngineContext::Active();
    const PauseSwitch* pause = context ? context->Find<PauseSwitch>() : nullptr;
    return pause && pause->paused;
}

void GameManager::SetPause(bool value) {
    EngineContext* context = EngineContext::Active();
    if (!context) {
        Log::Warning("GameManager::SetPause(", value ? "true" : "false", ") ignored: no engine context is active");
        return;
    }
    context->Ensure<PauseSwitch>().paused = value;
    Time::SetTimeScale(value ? 0.0f : 1.0f);
}

bool GameManager::PlayedTodayGame() { return Flag(&GameManager::playedTodayGame); }
void GameManager::SetPlayedTodayGame(bool value) { SetFlag(&GameManager::playedTodayGame, value, "GameManager::SetPlayedTodayGame"); }
bool GameManager::Continued() { return Flag(&GameManager::continued); }
void GameManager::SetContinued(bool value) { SetFlag(&GameManager::continued, value, "GameManager::SetContinued"); }
bool GameManager::Playing() { return Flag(&GameManager::playing); }
void GameManager::SetPlaying(bool value) { SetFlag(&GameManager::playing, value, "GameManager::SetPlaying"); }
bool GameManager::Matching() { return Flag(&GameManager::matching); }
void GameManager::SetMatching(bool value) { SetFlag(&GameManager::matching, value, "GameManager::SetMatching"); }
bool GameManager::IsGameOver() { return Flag(&GameManager::isGameOver); }
void GameManager::SetIsGameOver(bool value) { SetFlag(&GameManager::isGameOver, value, "GameManager::SetIsGameOver"); }

bool GameManager::Flag(bool GameManager::*flag) {
    const GameManager* manager = Instance();
    return manager && manager->*flag;
}

void GameManager::SetFlag(bool GameManager::*flag, bool value, std::string_view what) {
    ServiceSlot<GameManager>::Call(what, [flag, value](GameManager& manager) { manager.*flag = value; });
}

}  // namespace Quorvel::Standard
