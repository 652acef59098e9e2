// The settings on the running game's title: its button opens the settings
// screen over the title, the toggle turns the saved sound off, a press on the
// backdrop or the back key closes the screen, and the game starts as before.

#include <gtest/gtest.h>

#include "framework/services/SaveDataManager.h"
#include "framework/ui/SettingsScreen.h"
#include "game/screens/MainScreen.h"
#include "game/screens/MainUI.h"
#include "platform/core/EngineContext.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/widgets/Button.h"
#include "tests/game/common/SessionFixture.h"

using namespace Engine;
using namespace Quorvel::Standard;

namespace {

class SettingsInTheGame : public Testing::SessionFixture {
protected:
    bool SettingsOpen() const { return conductor->settingsScreen->Object().ActiveInHierarchy(); }
    void PressAt(const Vec2& point) {
        session->GetInput().QueuePointerDown(point);
        Frames(1);
        session->GetInput().QueuePointerUp(point);
        Frames(1);
    }
};

TEST_F(SettingsInTheGame, TheTitlesSettingsButtonOpensTheSettingsAndTheBackdropClosesThem) {
    ASSERT_TRUE(conductor->settingsScreen);
    Game::MainScreen& title = *conductor->mainUI->MainScreen;
    ASSERT_TRUE(title.settingsButton);
    EXPECT_FALSE(SettingsOpen()) << "closed at start";
    Click(title.settingsButton->Object());
    ASSERT_TRUE(SettingsOpen());
    EXPECT_TRUE(title.IsShown()) << "the settings lie over the title";

    Click(conductor->settingsScreen->SoundButton->Object());
    {
        ActiveContext active(session->Context());
        EXPECT_FALSE(SaveDataManager::SoundState());
    }
    PressAt(Vec2(4.0f, 4.0f));
    EXPECT_FALSE(SettingsOpen());

    StartPlaying();
    EXPECT_FALSE(title.IsShown());
}

TEST_F(SettingsInTheGame, TheBackKeyClosesTheSettingsAndThenChangesNothing) {
    Click(conductor->mainUI->MainScreen->settingsButton->Object());
    ASSERT_TRUE(SettingsOpen());
    session->GetInput().QueueKeyDown(Key::Back);
    Frames(1);
    EXPECT_FALSE(SettingsOpen());
    session->GetInput().QueueKeyDown(Key::Back);
    Frames(1);
    EXPECT_TRUE(conductor->mainUI->MainScreen->IsShown()) << "on the title alone the key does nothing";
}

}  // namespace
