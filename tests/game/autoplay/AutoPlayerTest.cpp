// The built-in player on the real game: it starts from the title through the
// pointer alone, plays a stage to its end, and plays the same game again for
// the same seed.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/autoplay/AutoPlayer.h"
#include "game/flow/MainScene.h"
#include "game/flow/World.h"
#include "game/screens/MainScreen.h"
#include "game/screens/MainUI.h"
#include "game/screens/PlayScreen.h"
#include "platform/input/Input.h"
#include "tests/game/common/SessionFixture.h"

using namespace Engine;
using namespace Game;

namespace {

// What the pointer did in one frame.
struct PointerFrame {
    bool down, held, up;
    Vec2 position;
    bool operator==(const PointerFrame&) const = default;
};

class AutoPlayerTest : public Testing::SessionFixture {
protected:
    // Lets `player` play `maxFrames` frames, or until `done` holds; returns the
    // pointer of every frame.
    std::vector<PointerFrame> Play(AutoPlayer& player, int maxFrames, const std::function<bool()>& done = [] { return false; }) {
        std::vector<PointerFrame> frames;
        for (int i = 0; i < maxFrames && !done(); ++i) {
            player.Think(session->GetScene(), session->GetInput());
            Frames(1);
            const Input& input = session->GetInput();
            frames.push_back({input.PointerDown(), input.PointerHeld(), input.PointerUp(), input.PointerPosition()});
        }
        return frames;
    }
};

}  // namespace

TEST_F(AutoPlayerTest, StartsFromTheTitleAndPlaysTheFirstStageToItsEnd) {
    AutoPlayer player(5, 1.0f);
    const std::vector<PointerFrame> frames = Play(player, 60 * 90, [&] { return conductor->isStageEnded; });
    ASSERT_TRUE(conductor->isStageEnded) << "within 90 s";
    EXPECT_GT(player.Shots(), 0);
    EXPECT_FALSE(conductor->mainUI->MainScreen->IsShown());
    EXPECT_GT(conductor->mainUI->PlayScreen->fallenEnemyCount, 0);
    // A person looks at the title's Start button for a moment before pressing it.
    std::size_t firstPress = 0;
    while (firstPress < frames.size() && !frames[firstPress].down) ++firstPress;
    EXPECT_GE(firstPress, 20u);
}

// Two minutes of play: several stages, each started from its end screen.
TEST_F(AutoPlayerTest, TheSameSeedPlaysTheSameGameAndAnotherSeedAnother) {
    constexpr int TwoMinutes = 60 * 120;
    AutoPlayer first(11, 1.0f);
    const std::vector<PointerFrame> played = Play(first, TwoMinutes);
    ASSERT_GT(conductor->world->loadedStageNumber, 2) << "it went on past the first stages";
    ASSERT_NO_FATAL_FAILURE(Restart());
    AutoPlayer again(11, 1.0f);
    EXPECT_EQ(Play(again, TwoMinutes), played);
    EXPECT_EQ(again.Shots(), first.Shots());
    ASSERT_NO_FATAL_FAILURE(Restart());
    AutoPlayer other(12, 1.0f);
    EXPECT_NE(Play(other, TwoMinutes), played);
}
