// A shot in the real game: the tap, its hole size and the reload shown for it.

#include <gtest/gtest.h>

#include "game/player/PlayerCtrl.h"
#include "game/screens/MainUI.h"
#include "game/screens/PlayScreen.h"
#include "platform/ui/widgets/Text.h"
#include "tests/game/common/SessionFixture.h"

using namespace Engine;
using namespace Game;

namespace {

using PlayerInPlay = Testing::SessionFixture;

}  // namespace

TEST_F(PlayerInPlay, ATapFiresASmallShotWithTheShortestReload) {
    ASSERT_NO_FATAL_FAILURE(StartPlaying());
    ASSERT_NO_FATAL_FAILURE(Shoot({0.0f, 0.0f, 10.0f}, 1));
    EXPECT_TRUE(Player().isReloading);
    EXPECT_EQ(conductor->mainUI->PlayScreen->reloadText->GetText(), "Reload 0.5");
    EXPECT_LT(Player().holeScale.x, 1.1f);
    // Pressing during the reload does nothing.
    ASSERT_NO_FATAL_FAILURE(Shoot({2.0f, 0.0f, 10.0f}, 5));
    EXPECT_FALSE(Player().isAiming);
    ASSERT_TRUE(StepUntil([&] { return !Player().isReloading; }, 60));
}
