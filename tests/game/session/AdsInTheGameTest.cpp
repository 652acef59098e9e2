// The desktop ad network in the running game: an interstitial covers the
// screen before the load that follows every third won stage, and the next
// stage loads only once it is closed; without a network the loads go on at once.

#include <gtest/gtest.h>

#include "framework/publish/AdManager.h"
#include "framework/publish/desktop/DesktopAdNetwork.h"
#include "game/flow/World.h"
#include "game/screens/CompleteScreen.h"
#include "game/screens/MainScreen.h"
#include "game/screens/MainUI.h"
#include "platform/core/EngineContext.h"
#include "platform/core/ServiceSlot.h"
#include "platform/ui/widgets/Button.h"
#include "tests/game/common/SessionFixture.h"

using namespace Engine;
using Quorvel::Standard::AdManager;
using Quorvel::Standard::DesktopAdNetwork;

namespace {

class AdsInTheGame : public Testing::SessionFixture {
protected:
    DesktopAdNetwork* Network() { return session->GetScene().FindObjectOfType<DesktopAdNetwork>(); }

    /// Wins the current stage, presses Next on the complete screen and
    /// returns whether the next stage had started to load after the click.
    bool WinAndGoOn() {
        Frames(90);  // the stage is played for a while: the next ad has loaded by its end
        const SceneObject* played = conductor->world->currentStageObject.Get();
        {
            ActiveContext active(session->Context());
            conductor->Complete();
        }
        Game::CompleteScreen& complete = *conductor->mainUI->CompleteScreen;
        EXPECT_TRUE(complete.IsShown());
        Click(complete.nextButton->Object());
        return conductor->world->currentStageObject.Get() != played;
    }

    bool TitleAgain() {
        return StepUntil([&] { return conductor->Ready() && conductor->mainUI->MainScreen->IsShown(); }, 120);
    }
};

}  // namespace

TEST_F(AdsInTheGame, AnInterstitialComesBeforeTheLoadAfterEveryThirdWonStage) {
    DesktopAdNetwork* ads = Network();
    ASSERT_NE(ads, nullptr);
    ASSERT_EQ(conductor->interstitialInterval, 3);
    for (int round = 1; round <= 6; ++round) {
        SCOPED_TRACE("won stage " + std::to_string(round));
        const bool loading = WinAndGoOn();
        if (round % 3 != 0) {
            EXPECT_TRUE(loading);
            EXPECT_FALSE(ads->FullScreenShown());
            ASSERT_TRUE(TitleAgain());
            continue;
        }
        EXPECT_FALSE(loading) << "the load waits for the ad";
        ASSERT_TRUE(ads->FullScreenShown());
        Frames(4 * 60);
        EXPECT_FALSE(ads->closeButton->Object().ActiveInHierarchy()) << "still counting down";
        ASSERT_TRUE(StepUntil([&] { return ads->closeButton->Object().ActiveInHierarchy(); }, 90));
        const SceneObject* played = conductor->world->currentStageObject.Get();
        Click(ads->closeButton->Object());
        EXPECT_FALSE(ads->FullScreenShown());
        Frames(1);
        EXPECT_NE(conductor->world->currentStageObject.Get(), played) << "closed: the next stage loads";
        ASSERT_TRUE(TitleAgain());
    }
    EXPECT_EQ(conductor->CompletedStages(), 6);
}

TEST_F(AdsInTheGame, WithoutTheNetworkTheThirdWonStageLoadsTheNextAtOnce) {
    session->GetScene().DestroyImmediate(Network()->Object());
    ASSERT_EQ(ServiceSlot<AdManager>::Get(session->Context()), nullptr);
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE("won stage " + std::to_string(round));
        EXPECT_TRUE(WinAndGoOn());
        ASSERT_TRUE(TitleAgain());
    }
}
