// The framework's animations as the game uses them: every button presses in,
// the title and the end screens' texts come in, and the play screen counts
// the runners left down.

#include <gtest/gtest.h>

#include <string>

#include "framework/animation/UIButtonAnimation.h"
#include "framework/animation/UIFadeAnimation.h"
#include "framework/animation/UIMoveAnimation.h"
#include "framework/animation/UINumberAnimation.h"
#include "framework/animation/UIScaleAnimation.h"
#include "framework/ui/ButtonSound.h"
#include "game/flow/MainScene.h"
#include "game/screens/FailScreen.h"
#include "game/screens/MainUI.h"
#include "game/screens/PlayScreen.h"
#include "platform/core/Scene.h"
#include "platform/ui/layout/CanvasGroup.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "tests/game/common/SessionFixture.h"

using namespace Engine;
using namespace Quorvel::Standard;

namespace {

// Looks up live UI objects by path and reads their animation components at chosen frames: once
// just after an animation begins, when it must still be unsettled, and again 60 frames later, when
// it must be at rest. The steps between are part of each check, since an extra frame before the
// first look could let the animation finish. Only the end screen test leaves the title, because it
// needs a running stage and then a lost one. Find dereferences every lookup directly, so a path
// must exist below the object named UI.
class AnimationsInTheGame : public Testing::SessionFixture {
protected:
    SceneObject& Find(const std::string& path) { return session->GetScene().Find("UI")->GetTransform().Find(path)->Object(); }
};

}  // namespace

TEST_F(AnimationsInTheGame, EveryButtonHasThePressAnimationAndItsClick) {
    const auto buttons = session->GetScene().FindObjectsOfType<Button>(true);
    // Without this floor the loop would pass on an empty list and prove nothing.
    ASSERT_GE(buttons.size(), 3u);
    for (const Button* button : buttons) {
        EXPECT_NE(button->Object().GetComponent<UIButtonAnimation>(), nullptr) << button->Object().Path();
        EXPECT_NE(button->Object().GetComponent<ButtonSound>(), nullptr) << button->Object().Path();
    }
}

TEST_F(AnimationsInTheGame, TheTitleComesInWhenTheSplashIsOver) {
    // The fixture waits for the splash to end: the title's card starts dropping in then.
    SceneObject& name = Find("Title/Name");
    const auto* move = name.GetComponent<UIMoveAnimation>();
    ASSERT_NE(move, nullptr);
    // CheckInitState tells whether the card is at its resting place: false while it drops, true
    // after the 60 frames below.
    EXPECT_FALSE(move->CheckInitState()) << "dropping in";
    EXPECT_LT(Find("Title/Name/Tagline").GetComponent<CanvasGroup>()->Alpha(), 1.0f);
    Frames(60);
    EXPECT_TRUE(move->CheckInitState());
    EXPECT_EQ(name.GetTransform().LocalScale(), Vec3(1.0f));
    EXPECT_EQ(Find("Title/Name/Tagline").GetComponent<CanvasGroup>()->Alpha(), 1.0f);
}

TEST_F(AnimationsInTheGame, TheEndScreensHeadingPopsInAndTheCountShowsTheRunnersLeft) {
    ASSERT_NO_FATAL_FAILURE(StartPlaying());
    Game::PlayScreen& play = *conductor->mainUI->PlayScreen;
    ASSERT_NE(play.standingCount.Get(), nullptr);
    // Kept as text because both labels end in it: with 5 runners the count goes from "5 / 5" to "4
    // / 5" after one fall.
    const std::string total = std::to_string(play.totalEnemyCount);
    EXPECT_EQ(Find("Play/Count").GetComponent<Text>()->GetText(), total + " / " + total);
    // Reports one fall straight to the screen; no shot is fired, so the stage can still be lost
    // below.
    play.OnEnemyFallen();
    Frames(60);
    EXPECT_EQ(Find("Play/Count").GetComponent<Text>()->GetText(), std::to_string(play.totalEnemyCount - 1) + " / " + total);

    // The wait stops on the first frame the screen is shown, which catches the heading while it is
    // still small. The limit is 3600 frames, a minute at 60 a second.
    ASSERT_TRUE(StepUntil([&] { return conductor->mainUI->FailScreen->IsShown(); }, 60 * 60));
    SceneObject& heading = Find("Fail/Heading");
    EXPECT_LT(heading.GetTransform().LocalScale().x, 1.0f) << "growing in";
    Frames(60);
    EXPECT_TRUE(heading.GetComponent<UIScaleAnimation>()->CheckInitState());
    EXPECT_EQ(heading.GetComponent<CanvasGroup>()->Alpha(), 1.0f);
}
