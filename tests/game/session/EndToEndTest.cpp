// The real game content, played through the pointer as a person would.

#include <gtest/gtest.h>

#include "framework/animation/UIButtonAnimation.h"
#include "framework/services/DeviceManager.h"
#include "game/flow/MainScene.h"
#include "game/flow/World.h"
#include "game/screens/CompleteScreen.h"
#include "game/screens/FailScreen.h"
#include "game/screens/MainScreen.h"
#include "game/screens/MainUI.h"
#include "game/screens/PlayScreen.h"
#include "platform/device/RecordingDeviceHardware.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "tests/game/common/SessionFixture.h"

using namespace Engine;
using namespace Game;

namespace {

using EndToEnd = Testing::SessionFixture;

}  // namespace

TEST_F(EndToEnd, OneBigHoleInTheRunnersPathWinsTheFirstStage) {
    EXPECT_EQ(conductor->world->loadedStageNumber, 1);
    ASSERT_NO_FATAL_FAILURE(StartPlaying());
    // The runners of the first stage come straight down the middle. The hole
    // opens 3 units beyond the aimed point.
    ASSERT_NO_FATAL_FAILURE(Shoot({0.0f, 0.0f, 6.0f}, 150));
    EXPECT_EQ(conductor->mainUI->PlayScreen->reloadText->GetText(), "Reload 2.4") << "a full hold has the longest reload";
    ASSERT_TRUE(StepUntil([&] { return conductor->isStageEnded; }, 60 * 60));
    EXPECT_TRUE(conductor->LastStageWon());
    EXPECT_TRUE(conductor->mainUI->CompleteScreen->IsShown());
    EXPECT_EQ(session->Store()->GetInt(World::StageNumberKey, 1), 2);
    EXPECT_EQ(conductor->mainUI->PlayScreen->fallenEnemyCount, conductor->mainUI->PlayScreen->totalEnemyCount);
}

TEST_F(EndToEnd, DoingNothingLosesTheFirstStage) {
    ASSERT_NO_FATAL_FAILURE(StartPlaying());
    ASSERT_TRUE(StepUntil([&] { return conductor->isStageEnded; }, 60 * 60));
    EXPECT_FALSE(conductor->LastStageWon());
    EXPECT_TRUE(conductor->mainUI->FailScreen->IsShown());
    EXPECT_TRUE(Player().isDead);
    EXPECT_EQ(session->Store()->GetInt(World::StageNumberKey, 1), 1);
    // The press on Start (a short one), then caught: one of the default length
    // (no device in tests: recorded).
    const auto* device = session->Context().Find<RecordingDeviceHardware>();
    ASSERT_NE(device, nullptr);
    ASSERT_EQ(device->Vibrations().size(), 2u);
    EXPECT_EQ(device->Vibrations()[0].count(), Quorvel::Standard::UIButtonAnimation::PressVibration);
    EXPECT_EQ(device->Vibrations()[1].count(), Quorvel::Standard::DeviceManager::defaultVibration);
}

// The next button of the fail screen, bound to it in the scene, replays the stage from the title.
TEST_F(EndToEnd, NextOnTheFailScreenReplaysTheStageFromTheTitle) {
    ASSERT_NO_FATAL_FAILURE(StartPlaying());
    ASSERT_TRUE(StepUntil([&] { return conductor->isStageEnded; }, 60 * 60));
    FailScreen& fail = *conductor->mainUI->FailScreen;
    ASSERT_TRUE(StepUntil([&] { return fail.nextButton->Object().ActiveInHierarchy(); }, 300));
    const SceneObject* played = conductor->world->currentStageObject.Get();
    Click(fail.nextButton->Object());
    EXPECT_FALSE(fail.IsShown());
    ASSERT_TRUE(StepUntil([&] { return conductor->Ready() && conductor->mainUI->MainScreen->IsShown(); }, 120));
    EXPECT_NE(conductor->world->currentStageObject.Get(), played) << "the stage was loaded again";
    EXPECT_EQ(conductor->world->loadedStageNumber, 1);
}
