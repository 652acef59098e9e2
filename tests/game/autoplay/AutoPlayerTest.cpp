// The built-in player on the real game: it starts from the title through the
// pointer alone, plays a stage to its end, and plays the same game again for
// the same seed and skill; a lower skill reacts later between shots.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "game/autoplay/AutoPlayer.h"
#include "game/flow/MainScene.h"
#include "game/flow/World.h"
#include "game/screens/MainScreen.h"
#include "game/screens/MainUI.h"
#include "game/screens/PlayScreen.h"
#include "game/stage/Stage.h"
#include "game/player/PlayerCtrl.h"
#include "platform/input/Input.h"
#include "tests/game/common/SessionFixture.h"

using namespace Engine;
using namespace Game;

namespace {

// What the pointer did in one frame.
struct PointerFrame {
    bool down, held, up;
    Vec2 position;
    /// Before the frame the player could shoot.
    bool ready;
    bool operator==(const PointerFrame&) const = default;
};

class AutoPlayerTest : public Testing::SessionFixture {
protected:
    // Lets `player` play `maxFrames` frames, or until `done` holds; returns the
    // pointer of every frame.
    std::vector<PointerFrame> Play(AutoPlayer& player, int maxFrames, const std::function<bool()>& done = [] { return false; }) {
        std::vector<PointerFrame> frames;
        for (int i = 0; i < maxFrames && !done(); ++i) {
            const Stage* stage = conductor->world ? conductor->world->currentStage.Get() : nullptr;
            const PlayerCtrl* ctrl = stage ? stage->playerCtrl.Get() : nullptr;
            const bool ready = ctrl && ctrl->canShoot && !ctrl->isReloading && !ctrl->isAiming && !conductor->isStageEnded;
            player.Think(session->GetScene(), session->GetInput());
            Frames(1);
            const Input& input = session->GetInput();
            frames.push_back({input.PointerDown(), input.PointerHeld(), input.PointerUp(), input.PointerPosition(), ready});
        }
        return frames;
    }
};

// The frames from the player becoming able to shoot to its press, on average.
double MeanWaitBeforeShots(const std::vector<PointerFrame>& frames) {
    int waits = 0, waited = 0;
    std::optional<std::size_t> readySince;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (!frames[i].ready) {
            readySince.reset();
            continue;
        }
        if (!readySince) readySince = i;
        if (frames[i].down) {
            waited += static_cast<int>(i - *readySince);
            ++waits;
            readySince.reset();
        }
    }
    return waits ? static_cast<double>(waited) / waits : 0.0;
}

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

TEST_F(AutoPlayerTest, ALowerSkillPlaysAnotherGameTheSameForTheSameSeedAndReactsLater) {
    constexpr int OneMinute = 60 * 60;
    AutoPlayer best(11, 1.0f);
    const std::vector<PointerFrame> bestPlay = Play(best, OneMinute);
    ASSERT_NO_FATAL_FAILURE(Restart());
    AutoPlayer clumsy(11, 0.0f);
    const std::vector<PointerFrame> clumsyPlay = Play(clumsy, OneMinute);
    EXPECT_NE(clumsyPlay, bestPlay);
    ASSERT_NO_FATAL_FAILURE(Restart());
    AutoPlayer again(11, 0.0f);
    EXPECT_EQ(Play(again, OneMinute), clumsyPlay);
    // Skill 0 waits a third of a second to a second more before each aim.
    EXPECT_GT(MeanWaitBeforeShots(clumsyPlay), MeanWaitBeforeShots(bestPlay) + 15.0);
    ASSERT_NO_FATAL_FAILURE(Restart());
    AutoPlayer belowZero(11, -3.0f);
    EXPECT_EQ(Play(belowZero, OneMinute), clumsyPlay) << "a skill below 0 is skill 0";
}
