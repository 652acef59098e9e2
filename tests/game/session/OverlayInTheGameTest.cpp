// The framework's overlay in the running game: the splash covers the title at
// start, holding back the sound and the application manager's end action,
// and then goes, and the back key closes an open dialog before anything else.

#include <gtest/gtest.h>

#include "framework/services/GameManager.h"
#include "framework/services/SoundManager.h"
#include "framework/ui/CautionScreen.h"
#include "framework/ui/CommonUI.h"
#include "framework/ui/LogoScreen.h"
#include "game/screens/MainScreen.h"
#include "game/screens/MainUI.h"
#include "game/session/GameSession.h"
#include "platform/core/EngineContext.h"
#include "platform/core/ServiceSlot.h"
#include "platform/input/Input.h"
#include "platform/ui/widgets/Button.h"
#include "tests/common/StoreFixture.h"
#include "tests/game/common/SessionFixture.h"

using namespace Engine;
using namespace Quorvel::Standard;

namespace {

// Drives the overlay through a session's service slots and its input queue, then looks at which
// objects are active in the scene. The splash test needs a session of its own, because the
// fixture's has already run past the splash; the back key test uses the fixture's as it is. Static
// calls such as SoundManager::Mute take no session, so they are made inside an ActiveContext scope
// that names one.
class OverlayInTheGame : public Testing::SessionFixture {
protected:
    CommonUI* Overlay() { return ServiceSlot<CommonUI>::Get(session->Context()); }
};

TEST_F(OverlayInTheGame, TheSplashCoversTheTitleForTwoSecondsThenGoes) {
    Testing::TempStore store;
    Game::SessionSettings settings;
    settings.contentDir = SINKHOLE_CONTENT_DIR;
    settings.store = store.get();
    auto created = Game::GameSession::Create(settings);
    ASSERT_TRUE(created) << created.ErrorText();
    session = std::move(created.Value());
    // The fixture's conductor belongs to the session just replaced, so it must be fetched again
    // before Frames or Click are followed by checks on it.
    conductor = session->Conductor();
    const LogoScreen* logo = ServiceSlot<LogoScreen>::Get(session->Context());
    ASSERT_NE(logo, nullptr);
    GameManager* manager = ServiceSlot<GameManager>::Get(session->Context());
    ASSERT_NE(manager, nullptr);
    int logoEnds = 0;
    // Set before the first frame is stepped, so the count covers the whole life of the splash.
    manager->EndLogoScreenAction = Callback<>([&logoEnds] { ++logoEnds; });
    Frames(60);
    // The title has to be up already; otherwise the press below could fail for lack of a title and
    // not because the splash covers it.
    ASSERT_TRUE(conductor->Ready() && conductor->mainUI->MainScreen->IsShown());
    EXPECT_TRUE(logo->Object().ActiveInHierarchy()) << "1 s in, the splash is up";
    {
        ActiveContext active(session->Context());
        EXPECT_TRUE(SoundManager::Mute()) << "sound and vibration wait for the splash";
    }
    EXPECT_EQ(logoEnds, 0);
    Click(conductor->mainUI->MainScreen->StartButton->Object());
    EXPECT_TRUE(conductor->mainUI->MainScreen->IsShown()) << "a press on the splash does not reach the title";
    // With the first 60 frames this makes at least 120, or 2 s at 60 a second.
    Frames(60);
    EXPECT_FALSE(logo->Object().ActiveInHierarchy()) << "2 s in, it is gone";
    EXPECT_TRUE(logo->Ended());
    // Exactly one: a second run of the action would fail here too.
    EXPECT_EQ(logoEnds, 1) << "the manager's end action ran when it went";
}

TEST_F(OverlayInTheGame, TheBackKeyClosesAnOpenDialogAndLeavesTheTitle) {
    CommonUI* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    {
        ActiveContext active(session->Context());
        CommonUI::ShowCautionScreen("Head", "Body");
    }
    // The reference is still read after the dialog closes, since closing is checked as the object
    // going inactive.
    const CautionScreen& caution = *overlay->cautionScreen;
    ASSERT_TRUE(caution.Object().ActiveInHierarchy());
    session->GetInput().QueueKeyDown(Key::Back);
    // A queued key takes effect only when a frame is stepped.
    Frames(1);
    EXPECT_FALSE(caution.Object().ActiveInHierarchy());
    EXPECT_TRUE(conductor->mainUI->MainScreen->IsShown());
    // The same key again, now with the dialog gone, must leave the title showing.
    session->GetInput().QueueKeyDown(Key::Back);
    Frames(1);
    EXPECT_TRUE(conductor->mainUI->MainScreen->IsShown()) << "with no dialog open the key changes nothing";
}

}  // namespace
