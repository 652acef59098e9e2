// The application manager: the day counters and the time away on a hand-set
// clock, a last access in the future, the back key's order, the end of the
// start-up splash, pause and the day's notification with or without a manager,
// what a second manager does, routines that outlive their screens and the quit request.

#include <gtest/gtest.h>

#include <string>

#include "framework/services/GameManager.h"
#include "framework/services/OverlayBackKey.h"
#include "framework/services/SaveDataManager.h"
#include "framework/services/StartupSplash.h"
#include "platform/core/Application.h"
#include "platform/core/Component.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Log.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/storage/Prefs.h"
#include "tests/common/CaseName.h"
#include "tests/framework/services/ServicesFixture.h"

using namespace Engine;
using namespace Quorvel::Standard;

namespace {

// An overlay whose dialogs take the back key while `open`.
class FakeOverlay final : public Component, public OverlayBackKey {
public:
    static constexpr std::string_view TypeName = "TestFakeOverlay";
    // Answers with the state before the call and closes, so one opening takes exactly one key
    // press and the next press is refused. Every call counts in `offered`, whether the key was
    // taken or not.
    bool OnClickBackButton() override {
        ++offered;
        const bool took = open;
        open = false;
        return took;
    }
    bool open = false;
    int offered = 0;
};

// A splash the tests end by hand. It starts out shown, as at a normal start; a test that needs it
// over beforehand clears `shown` before calling Start.
struct FakeSplash final : StartupSplash {
    bool SplashShown() const override { return shown; }
    Event<>& SplashEnded() override { return ended; }
    void End() {
        // Lowered before the event is raised, so a listener that asks SplashShown during the event
        // already gets false.
        shown = false;
        ended.Invoke();
    }
    bool shown = true;
    Event<> ended;
};

class Manager : public Testing::ServicesFixture {
protected:
    // Registered in the constructor, so the type is known before a test body has Start place one.
    Manager() { RegisterComponent<FakeOverlay>(); }

    /// Places the deployment settings and a manager (with the overlay as its child), at `now`.
    GameManager& Start(const DateTime& now, bool withOverlay = true) {
        // The clock comes first because the manager compares the last access with the current time
        // as it starts up.
        clock.Set(now);
        PlaceDeployment();
        SceneObject& object = scene.CreateObject("GameManager");
        // Kept inactive while it is put together. A manager added to an active object awakes at
        // once, before its overlay child and the two callbacks would be in place; here it awakes
        // at SetActive(true) below.
        object.SetActive(false);
        if (withOverlay) overlay = scene.CreateObject("CommonUI", &object.GetTransform()).AddComponent<FakeOverlay>();
        manager = object.AddComponent<GameManager>();
        manager->BackButtonAction = Callback<>([this] { ++backActions; });
        manager->EndLogoScreenAction = Callback<>([this] { ++logoEnds; });
        object.SetActive(true);
        // The first frame belongs to the start: a splash that was over beforehand is noticed by
        // its end.
        Frame();
        return *manager;
    }
    // Stores the access in its five parts, down to the minute; seconds are not kept, so the tests
    // compare whole minutes.
    void SaveLastAccess(const DateTime& at) {
        SaveDataManager::SetLastAccessYear(at.year);
        SaveDataManager::SetLastAccessMonth(at.month);
        SaveDataManager::SetLastAccessDay(at.day);
        SaveDataManager::SetLastAccessHour(at.hour);
        SaveDataManager::SetLastAccessMinute(at.minute);
    }
    // The key is only queued here; the frame that follows delivers it to the manager.
    void PressBack() {
        input.QueueKeyDown(Key::Back);
        Frame();
    }

    FakeSplash splash;
    // Declared after the splash it refers to. Members are destroyed in reverse order, so it never
    // outlasts that splash.
    ProvidedService<StartupSplash> provideSplash{context, splash};
    GameManager* manager = nullptr;
    FakeOverlay* overlay = nullptr;
    int backActions = 0;
    int logoEnds = 0;
};

// The last access, then the start: the counters the start leaves.
struct DayCase {
    const char* name;
    DateTime last, now;
    int inRow, days;
};
class ManagerDay : public Manager, public ::testing::WithParamInterface<DayCase> {};

TEST_P(ManagerDay, CountsANewDayOfUseAndTheDaysInARow) {
    SaveLastAccess(GetParam().last);
    // The seeds make each outcome distinct. A run of 4 becomes 5 when continued and 1 when begun
    // anew; the day count goes from 10 to 11 on a new day. The rate flag starts true because a
    // newly counted day must clear it.
    SaveDataManager::SetAccessDayInRowNum(4);
    SaveDataManager::SetAccessDayNum(10);
    SaveDataManager::SetTodayRateApp(true);
    Start(GetParam().now);
    EXPECT_EQ(SaveDataManager::AccessDayInRowNum(), GetParam().inRow);
    EXPECT_EQ(SaveDataManager::AccessDayNum(), GetParam().days);
    const bool counted = GetParam().days == 11;
    EXPECT_EQ(SaveDataManager::TodayRateApp(), !counted);
    // A counted day moves the last access to the current minute. A further start on the same day
    // leaves it at the earlier time.
    const DateTime expectedLast = counted ? DateTime{GetParam().now.year, GetParam().now.month, GetParam().now.day,
                                                     GetParam().now.hour, GetParam().now.minute}
                                          : GetParam().last;
    EXPECT_EQ(SaveDataManager::LastAccessDateTime(), expectedLast);
}

// The border for continuing a run is strict: a last access at exactly 00:00 of the day before
// gives a run of 1, one minute later gives 5. The day itself is counted in both cases, so only the
// run tells them apart.
INSTANTIATE_TEST_SUITE_P(
    Starts, ManagerDay,
    ::testing::Values(DayCase{"SameDayCountsNothing", {2026, 7, 6, 8, 0}, {2026, 7, 6, 23, 59}, 4, 10},
                      DayCase{"TheDayBeforeAtMidnightStartsAnewRun", {2026, 7, 5, 0, 0}, {2026, 7, 6, 9, 0}, 1, 11},
                      DayCase{"TheDayBeforeLaterContinuesTheRun", {2026, 7, 5, 0, 1}, {2026, 7, 6, 9, 0}, 5, 11},
                      DayCase{"TwoDaysAgoStartsAnewRun", {2026, 7, 4, 22, 10}, {2026, 7, 6, 9, 0}, 1, 11}),
    Testing::CaseName());

TEST_F(Manager, TheTimeAwayIsMeasuredFromTheDaysFirstStart) {
    SaveLastAccess({2026, 7, 6, 8, 0});
    Start({2026, 7, 6, 11, 30});
    // From 8:00 to 11:30 are 210 minutes, or 12,600,000 ms.
    EXPECT_EQ(SaveDataManager::OfflineTime().milliseconds, (3 * 60 + 30) * 60'000LL);
    EXPECT_EQ(SaveDataManager::LastAccessDateTime(), (DateTime{2026, 7, 6, 8, 0})) << "a second start that day moves nothing";
}

TEST_F(Manager, ALastAccessInTheFutureIsSetToNowWithoutCountingADay) {
    SaveLastAccess({2031, 1, 1, 0, 0});
    SaveDataManager::SetAccessDayNum(10);
    Start({2026, 7, 6, 11, 30});
    EXPECT_EQ(log.Count(LogLevel::Warning, "lies after now"), 1);
    // The time away is 0, not a negative span of years.
    EXPECT_EQ(SaveDataManager::OfflineTime().milliseconds, 0);
    EXPECT_EQ(SaveDataManager::LastAccessDateTime(), (DateTime{2026, 7, 6, 11, 30}));
    EXPECT_EQ(SaveDataManager::AccessDayNum(), 10);
    // Shows why the last access had to be pulled back to now: measured against 2031, no day would
    // be new for years.
    clock.Set({2026, 7, 7, 9, 0});
    manager->CheckNextDay();
    EXPECT_EQ(SaveDataManager::AccessDayNum(), 11) << "the next day counts again";
}

TEST_F(Manager, NothingStoredWithTheReleaseAheadIsNoFutureLastAccessAndChangesNothing) {
    Start({2026, 6, 10, 12, 0});  // five days before the shipped release date
    EXPECT_EQ(log.Count(LogLevel::Warning, "lies after now"), 0);
    EXPECT_FALSE(Prefs::HasKey("LastAccessYear")) << "the default last access is not stored";
    // The default last access lies five days ahead of the clock. As it was never stored, it causes
    // neither the warning nor the correction that a stored future access gets.
    EXPECT_EQ(SaveDataManager::LastAccessDateTime(), (DateTime{2026, 6, 15, 0, 0}));
    EXPECT_EQ(SaveDataManager::AccessDayNum(), 0);
    EXPECT_EQ(SaveDataManager::AccessDayInRowNum(), 1);
    EXPECT_EQ(SaveDataManager::OfflineTime().milliseconds, 0);
}

TEST_F(Manager, TheBackKeyGoesToTheOverlayFirstThenToTheBackAction) {
    Start({2026, 7, 6, 9, 0});
    overlay->open = true;
    PressBack();
    EXPECT_EQ(overlay->offered, 1);
    EXPECT_EQ(backActions, 0) << "the dialog took the key";
    PressBack();
    EXPECT_EQ(overlay->offered, 2);
    EXPECT_EQ(backActions, 1);
    // The overlay is closed by now, so this press does get as far as the empty action.
    manager->BackButtonAction.Reset();
    PressBack();
    EXPECT_EQ(backActions, 1) << "no action: nothing happens";
}

TEST_F(Manager, WithoutAnOverlayTheBackKeyGoesToTheActionAndTheMissingOverlayIsLogged) {
    Start({2026, 7, 6, 9, 0}, false);
    // The missing overlay is logged as an error once, yet the manager goes on working and the key
    // still reaches the action.
    EXPECT_EQ(log.Count(LogLevel::Error, "no overlay"), 1);
    PressBack();
    EXPECT_EQ(backActions, 1);
}

TEST_F(Manager, TheEndOfTheSplashRunsTheEndActionOnce) {
    Start({2026, 7, 6, 9, 0});
    EXPECT_EQ(logoEnds, 0);
    // The end action runs inside this call, before any frame. The frame below then shows that a
    // splash found hidden later does not run it again.
    splash.End();
    EXPECT_EQ(logoEnds, 1);
    Frame();
    EXPECT_EQ(logoEnds, 1);
}

TEST_F(Manager, ASplashOverBeforeTheManagerExistedStillEndsOnTheFirstFrame) {
    // No end event will come any more, so the manager has to ask for the splash's state itself and
    // cannot rely on listening.
    splash.shown = false;
    Start({2026, 7, 6, 9, 0});
    EXPECT_EQ(logoEnds, 1) << "otherwise the sound would stay muted for the whole run";
}

TEST_F(Manager, PauseSetsTheTimeScaleAndUnpauseAlwaysRestoresOne) {
    Start({2026, 7, 6, 9, 0});
    // A scale that differs from both 0 and 1 shows that it is not remembered: after the pause it
    // is 1, not 0.5.
    Time::SetTimeScale(0.5f);
    GameManager::SetPause(true);
    EXPECT_TRUE(GameManager::Pause());
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    GameManager::SetPause(false);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(Manager, ASecondManagerDeactivatesItselfAndTheFlagsGoWithTheFirst) {
    Start({2026, 7, 6, 9, 0});
    SceneObject& second = scene.CreateObject("Second");
    second.AddComponent<GameManager>();
    // Checked without a frame in between: the second manager stands down while it is being added.
    EXPECT_FALSE(second.ActiveSelf());
    EXPECT_EQ(GameManager::Instance(), manager);
    GameManager::SetPlaying(true);
    EXPECT_TRUE(GameManager::Playing());
    scene.Destroy(manager->Object());
    Frame();
    EXPECT_EQ(GameManager::Instance(), nullptr);
    // Playing was true a moment ago. It reads false once its manager is destroyed, so nothing
    // carries over to a later one.
    EXPECT_FALSE(GameManager::Playing());
}

TEST_F(Manager, WithoutAManagerPauseStillDrivesTheTimeScale) {
    GameManager::SetPause(true);
    EXPECT_TRUE(GameManager::Pause());
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    GameManager::SetPause(false);
    EXPECT_FALSE(GameManager::Pause());
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    // Pausing must not create a manager as a side effect.
    EXPECT_EQ(GameManager::Instance(), nullptr);
}

// Yesterday's last access, then the notification's update, with or without a manager.
struct NotificationCase {
    const char* name;
    bool withManager;
};
class ManagerNotification : public Manager, public ::testing::WithParamInterface<NotificationCase> {};

TEST_P(ManagerNotification, CountsTheNewDayAndMovesTheLastAccessToNow) {
    SaveLastAccess({2026, 7, 5, 20, 0});
    SaveDataManager::SetAccessDayNum(10);
    if (GetParam().withManager) {
        // A start at 22:00 on the day of the last access counts nothing, so both variants reach
        // the update with a count of 10.
        Start({2026, 7, 5, 22, 0});
        ASSERT_EQ(SaveDataManager::AccessDayNum(), 10) << "the same day at the start";
    } else {
        // Only the deployment settings exist in this variant; the static update has to do its work
        // without a manager.
        PlaceDeployment();
    }
    clock.Set({2026, 7, 6, 9, 15});
    GameManager::UpdateLastAccessAndSendNotification();
    EXPECT_EQ(SaveDataManager::AccessDayNum(), 11);
    // The second update on the same day leaves the counter alone but still moves the last access
    // from 9:15 to 11:40. A second start on the same day, by contrast, moves nothing.
    clock.Set({2026, 7, 6, 11, 40});
    GameManager::UpdateLastAccessAndSendNotification();
    EXPECT_EQ(SaveDataManager::AccessDayNum(), 11) << "a day is counted once";
    EXPECT_EQ(SaveDataManager::LastAccessDateTime(), (DateTime{2026, 7, 6, 11, 40})) << "the last access is now in any case";
}

INSTANTIATE_TEST_SUITE_P(Managers, ManagerNotification,
                         ::testing::Values(NotificationCase{"WithAManager", true}, NotificationCase{"WithoutOne", false}),
                         Testing::CaseName());

TEST_F(Manager, ClosingTheWindowAsksTheManagerWhoseStartUpHookGrantsIt) {
    // Installs a refusing handler first, so the granted request below can only come from
    // RunOnStart having replaced it. No manager is placed, so the hook does not depend on one.
    Application::SetQuitRequestHandler([] { return false; });
    EXPECT_FALSE(Application::RequestQuit(context));
    GameManager::RunOnStart();
    EXPECT_TRUE(Application::RequestQuit(context)) << "a quit request is never refused";
    EXPECT_TRUE(Application::QuitRequested(context));
}

// A screen's last steps, run on the manager: they hold the screen weakly.
Routine HideAfter(Ref<SceneObject> screen, float seconds, int& hidden, int& skipped) {
    // Waits in real time, because a scaled wait would never end while the pause holds the time
    // scale at 0.
    co_await WaitForSecondsRealtime(seconds);
    // Asked only after the wait, since the screen may be destroyed in the meantime.
    if (SceneObject* shown = screen.Get()) {
        shown->SetActive(false);
        ++hidden;
    } else {
        ++skipped;
    }
}

TEST_F(Manager, AStaticRoutineOutlivesTheScreenThatStartedItAndSkipsOneThatIsGone) {
    Start({2026, 7, 6, 9, 0});
    int hidden = 0, skipped = 0;
    SceneObject& kept = scene.CreateObject("KeptScreen");
    SceneObject& gone = scene.CreateObject("GoneScreen");
    EXPECT_TRUE(GameManager::StartStaticRoutine(HideAfter(Ref<SceneObject>(&kept), 0.5f, hidden, skipped)).IsRunning());
    EXPECT_TRUE(GameManager::StartStaticRoutine(HideAfter(Ref<SceneObject>(&gone), 0.5f, hidden, skipped)).IsRunning());
    // Destroyed while its routine is already waiting, so that routine must resume on the manager
    // and find the reference empty.
    scene.Destroy(gone);
    GameManager::SetPause(true);
    // Enough frames to pass the wait of 0.5 s: at 60 a second, 40 frames are about 0.67 s.
    Frames(40);
    EXPECT_EQ(hidden, 1) << "real time runs on while paused";
    EXPECT_FALSE(kept.ActiveSelf());
    EXPECT_EQ(skipped, 1);

    // A new capture that hides the fixture's within this test, so the count below covers only what
    // is logged from here on.
    LogCapture log;
    scene.Destroy(manager->Object());
    Frame();
    // With no manager to run on, the call returns a handle that is not running; it neither fails
    // hard nor keeps the routine for later.
    EXPECT_FALSE(GameManager::StartStaticRoutine(HideAfter(Ref<SceneObject>(&kept), 0.5f, hidden, skipped)).IsRunning());
    EXPECT_EQ(log.Count(LogLevel::Warning, "GameManager::StartStaticRoutine"), 1) << "without a manager it is said";
}

}  // namespace
