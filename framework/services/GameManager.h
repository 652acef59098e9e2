#pragma once
// The manager that lives for the whole run: it measures the time away since
// the last start, keeps the daily access counters, sends the back key to the
// overlay's dialogs and then to the title's own back action, holds the pause
// switch and a few run-wide flags, and runs routines that no screen owns.
//
// Place it so that the overlay (CommonUI) sits on its object or among its
// active children, and after PublishManager in the scene. At creation it asks
// to be kept across scene loads (its whole root, the overlay with it),
// measures OfflineTime and finds the overlay. On its first frame, when the
// scene's splash has awoken wherever it lies, it waits for the splash to end
// (EndLogoScreen runs then, or at once when no splash is up) and counts the day.
//
// A stored last access in the future (the clock was once set ahead) would
// stop the day counters until that date: it is set back to now, without
// counting a day, and the time away reads 0.

#include <string_view>

#include "framework/services/GameMode.h"
#include "framework/services/OverlayBackKey.h"
#include "platform/core/Callback.h"
#include "platform/core/Fields.h"
#include "platform/core/Routine.h"
#include "platform/core/SingletonComponent.h"

namespace Quorvel::Standard {

class GameManager final : public Engine::SingletonComponent<GameManager> {
public:
    static constexpr std::string_view TypeName = "GameManager";
    static void Describe(Engine::FieldList<GameManager>& f);

    GameMode gameMode = GameMode::Infinity;
    /// Run after the splash has ended (and the sound is restored).
    Engine::Callback<> EndLogoScreenAction;
    /// Run by the back key when no dialog of the overlay took it.
    Engine::Callback<> BackButtonAction;
    /// The overlay found at creation, or nullptr (logged).
    OverlayBackKey* commonUI = nullptr;

    /// True sets the time scale to 0; false sets it to 1, whatever it was.
    /// The switch is the active engine context's: it works with no manager.
    [[nodiscard]] static bool Pause();
    static void SetPause(bool value);
    /// Run-wide flags a title may keep here (false without an instance); no
    /// part of the framework reads them.
    [[nodiscard]] static bool Continued();
    static void SetContinued(bool value);
    [[nodiscard]] static bool Playing();
    static void SetPlaying(bool value);
    [[nodiscard]] static bool Matching();
    static void SetMatching(bool value);
    [[nodiscard]] static bool IsGameOver();
    static void SetIsGameOver(bool value);
    /// Played a game since this start (not saved; the saved flag is SaveDataManager's).
    [[nodiscard]] static bool PlayedTodayGame();
    static void SetPlayedTodayGame(bool value);

    /// Counts a new day of use when the last access lies before today. It acts
    /// on saved data only, so it needs no instance.
    static void CheckNextDay();
    /// CheckNextDay, then the last access set to now in any case; with or
    /// without an instance.
    static void UpdateLastAccessAndSendNotification();
    /// The back key: the overlay's dialogs first, then BackButtonAction.
    void OnClickBackButton();
    /// The splash has ended: the sound is restored, then EndLogoScreenAction runs.
    void EndLogoScreen();
    /// Starts `routine` on the instance, which no scene change deactivates;
    /// nothing (logged) without one. The routine must hold weak handles
    /// (Engine::Ref) to what it touches later.
    static Engine::RoutineHandle StartStaticRoutine(Engine::Routine routine);
    /// Asks the application to quit after this frame.
    static void QuitApplication();
    /// Runs once when the application has loaded, before any manager exists:
    /// installs WantsToQuit as the active engine context's quit-request
    /// handler, so closing the window asks the application manager.
    static void RunOnStart();
    /// The answer to a quit request from the platform: always yes.
    static bool WantsToQuit();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    /// `flag` of the instance, or false.
    static bool Flag(bool GameManager::*flag);
    static void SetFlag(bool GameManager::*flag, bool value, std::string_view what);
    /// Sets a stored last access that lies after now back to now; true when it did.
    static bool MendFutureLastAccess();
    /// Runs EndLogoScreen when the context's splash ends, or now when none is up.
    void WaitForSplash();

    bool continued = false, playing = false, matching = false, isGameOver = false;
    bool playedTodayGame = false;
};

}  // namespace Quorvel::Standard
