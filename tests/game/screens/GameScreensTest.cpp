// The game's screens as a player meets them: the level shown on the title, in
// play and on both end screens; the title's name seen whenever the title is;
// the experience of a win counted up with its rank bar; the fail screen's
// cause; the confetti over the dimming; the reload ring at the aim point; and
// buttons that never cover the player.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "framework/animation/UIMoveAnimation.h"
#include "framework/animation/UINumberAnimation.h"
#include "framework/services/SaveDataManager.h"
#include "game/flow/World.h"
#include "game/screens/CompleteScreen.h"
#include "game/screens/FailScreen.h"
#include "game/screens/MainScreen.h"
#include "game/screens/MainUI.h"
#include "game/screens/PlayScreen.h"
#include "game/screens/RadialGauge.h"
#include "game/screens/UIConfetti.h"
#include "game/stage/Stage.h"
#include "platform/core/EngineContext.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "platform/view/Camera.h"
#include "tests/game/common/SessionFixture.h"

using namespace Engine;
using Quorvel::Standard::SaveDataManager;

namespace {

class GameScreens : public Testing::SessionFixture {
protected:
    SceneObject& Find(const std::string& path) {
        Transform* found = session->GetScene().Find("UI")->GetTransform().Find(path);
        if (!found) throw std::runtime_error("no element " + path);
        return found->Object();
    }
    std::string TextOf(const std::string& path) { return Find(path).GetComponent<Text>()->GetText(); }
    Game::MainUI& Ui() { return *conductor->mainUI; }

    /// Wins the stage under way: every runner the stage counts falls.
    void WinStage() {
        Game::PlayScreen& play = *Ui().PlayScreen;
        const ActiveContext active(session->Context());
        while (!conductor->isStageEnded) play.OnEnemyFallen();
    }
};

/// The screen box (pixels) of an element.
struct Box {
    Vec2 low{1e9f}, high{-1e9f};
    void Add(const Vec2& p) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    bool Overlaps(const Box& other) const {
        return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
    }
};

}  // namespace

TEST_F(GameScreens, TheTitleAndThePlayScreenNameTheLevel) {
    EXPECT_EQ(TextOf("Title/Name/Level"), "Level 1");
    StartPlaying();
    EXPECT_EQ(TextOf("Play/Hud/Level"), "Level 1");
    WinStage();
    EXPECT_EQ(TextOf("Complete/Heading"), "Level 1 complete");
    Click(Ui().CompleteScreen->nextButton->Object());
    ASSERT_TRUE(StepUntil([&] { return Ui().MainScreen->IsShown(); }, 600));
    EXPECT_EQ(TextOf("Title/Name/Level"), "Level 2");
    StartPlaying();
    EXPECT_EQ(TextOf("Play/Hud/Level"), "Level 2");
}

TEST_F(GameScreens, TheTitlesNameIsSeenWheneverTheTitleIs) {
    SceneObject& name = Find("Title/Name");
    RectTransform& rect = *name.GetComponent<RectTransform>();
    const Vec2 landed = name.GetComponent<Quorvel::Standard::UIMoveAnimation>()->InitPos();
    Frames(60);
    EXPECT_EQ(rect.AnchoredPosition(), landed) << "dropped in once the splash was over";
    StartPlaying();
    WinStage();
    Click(Ui().CompleteScreen->nextButton->Object());
    ASSERT_TRUE(StepUntil([&] { return Ui().MainScreen->IsShown(); }, 600));
    // Back on the title after a win: the name is drawn from the first frame and lands soon after.
    Frames(1);
    EXPECT_EQ(name.GetTransform().LocalScale(), Vec3(1.0f));
    EXPECT_TRUE(name.ActiveInHierarchy());
    Frames(45);
    EXPECT_EQ(rect.AnchoredPosition(), landed);
}

TEST_F(GameScreens, AWinCountsItsExperienceUpAndFillsTheRankBar) {
    struct Expected {
        std::string rank;
        float share;
    };
    // 20 points a win: 20 of rank 1's 25, then 40 = rank 2 (from 25) holding 15 of its 50.
    for (const Expected& expected : {Expected{"Rank 1", 20.0f / 25.0f}, Expected{"Rank 2", 15.0f / 50.0f}}) {
        StartPlaying();
        WinStage();
        Frames(2);
        const int shown = Find("Complete/Gained").GetComponent<Quorvel::Standard::UINumberAnimation>()->Number();
        EXPECT_LT(shown, 20) << "counting up";
        Frames(90);
        EXPECT_EQ(TextOf("Complete/Gained"), "+20 XP");
        EXPECT_EQ(TextOf("Complete/Rank"), expected.rank);
        EXPECT_NEAR(Find("Complete/RankBar/Fill").GetComponent<Image>()->FillAmount(), expected.share, 1e-4f);
        Click(Ui().CompleteScreen->nextButton->Object());
        ASSERT_TRUE(StepUntil([&] { return Ui().MainScreen->IsShown(); }, 600));
    }
    const ActiveContext active(session->Context());
    EXPECT_EQ(SaveDataManager::Exp(), 40);
    EXPECT_EQ(SaveDataManager::MainRank(), 2);
}

TEST_F(GameScreens, TheFailScreenSaysWhatCaughtThePlayerAndOffersARetry) {
    StartPlaying();
    // Nobody shoots: the first runner reaches the player.
    ASSERT_TRUE(StepUntil([&] { return Ui().FailScreen->IsShown(); }, 60 * 60));
    EXPECT_TRUE(Find("Fail/Cause").ActiveInHierarchy());
    EXPECT_EQ(TextOf("Fail/Cause"), "A runner caught you");
    EXPECT_EQ(TextOf("Fail/Level"), "Level 1");
    Button& retry = *Ui().FailScreen->nextButton;
    EXPECT_TRUE(retry.Object().ActiveInHierarchy());
    EXPECT_EQ(TextOf("Fail/NextButton/Face/Label"), "RETRY");
    Click(retry.Object());
    ASSERT_TRUE(StepUntil([&] { return Ui().MainScreen->IsShown(); }, 600));
    EXPECT_EQ(TextOf("Title/Name/Level"), "Level 1") << "the same level again";
}

TEST_F(GameScreens, TheConfettiFallsOverTheCompleteScreensDimming) {
    StartPlaying();
    SceneObject* confetti = conductor->victoryEffect.Get();
    ASSERT_NE(confetti, nullptr);
    EXPECT_FALSE(confetti->ActiveInHierarchy());
    WinStage();
    Frames(1);
    // The screen draws its dimming first, then its children in order: the confetti comes after it.
    EXPECT_EQ(confetti->GetTransform().Parent(), &Ui().CompleteScreen->GetTransform());
    EXPECT_NE(Ui().CompleteScreen->GetComponent<Image>(), nullptr) << "the dimming";
    EXPECT_TRUE(confetti->ActiveInHierarchy());
    EXPECT_FALSE(confetti->GetComponent<Game::UIConfetti>()->Pieces().empty());
}

TEST_F(GameScreens, TheReloadRingSitsAtTheAimPointAndEmptiesWithTheCountdown) {
    StartPlaying();
    Game::PlayScreen& play = *Ui().PlayScreen;
    const Vec3 aim(1.5f, 0.0f, 14.0f);
    Shoot(aim, 20);
    SceneObject& group = Find("Play/Reload");
    ASSERT_TRUE(group.ActiveInHierarchy());
    const Vec3 pointer = Camera::MainOf(session->Context())->WorldToScreenPoint(aim);
    const auto corners = group.GetComponent<RectTransform>()->WorldCorners();
    const Vec2 centre = 0.5f * (Vec2(corners[0]) + Vec2(corners[2]));
    EXPECT_NEAR(centre.x, pointer.x, 1.0f);
    EXPECT_NEAR(centre.y, pointer.y, 1.0f);
    const float first = play.reloadGauge->FillAmount();
    EXPECT_GT(first, 0.0f);
    Frames(10);
    EXPECT_LT(play.reloadGauge->FillAmount(), first);
    EXPECT_EQ(TextOf("Play/Reload/Plate/Text").rfind("Reload ", 0), 0u);
    ASSERT_TRUE(StepUntil([&] { return !group.ActiveInHierarchy(); }, 600));
}

// Aimed at an edge of the screen, the reload ring and its plate stay whole on
// the screen: the plate is wider than the ring and hangs below it, so the ring
// keeps off the edges.
TEST_F(GameScreens, TheReloadPlateStaysOnTheScreenAtItsEdges) {
    StartPlaying();
    Game::PlayScreen& play = *Ui().PlayScreen;
    const auto screen = Find("Play").GetComponent<RectTransform>()->WorldCorners();
    const Vec2 low(screen[0]), high(screen[2]);
    for (const Vec2 share : {Vec2(0.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(0.5f, 0.0f), Vec2(0.5f, 1.0f)}) {
        SCOPED_TRACE(testing::Message() << share.x << ", " << share.y);
        session->GetInput().QueuePointerMove(low + share * (high - low));
        Frames(1);
        {
            const ActiveContext active(session->Context());
            play.ShowReload(1.0f);
        }
        Frames(1);
        const auto plate = Find("Play/Reload/Plate").GetComponent<RectTransform>()->WorldCorners();
        for (const int corner : {0, 2}) {
            EXPECT_GE(plate[corner].x, low.x - 0.5f);
            EXPECT_LE(plate[corner].x, high.x + 0.5f);
            EXPECT_GE(plate[corner].y, low.y - 0.5f);
            EXPECT_LE(plate[corner].y, high.y + 0.5f);
        }
    }
}

TEST_F(GameScreens, TheButtonsPulseSlowlyAndPressInOnTheirFace) {
    SceneObject& holder = Find("Title/StartButton");
    // Scale peaks and troughs over three seconds: the pulse keeps swinging.
    int peaks = 0, troughs = 0;
    bool rising = true;
    float last = holder.GetTransform().LocalScale().x;
    for (int frame = 0; frame < 180; ++frame) {
        Frames(1);
        const float scale = holder.GetTransform().LocalScale().x;
        if (rising && scale < last) ++peaks, rising = false;
        if (!rising && scale > last) ++troughs, rising = true;
        EXPECT_LE(scale, 1.05f + 1e-4f);
        EXPECT_GE(scale, 1.0f - 1e-4f);
        last = scale;
    }
    EXPECT_GE(peaks, 2);
    EXPECT_GE(troughs, 1);
    // The press shrinks the face inside the pulsing holder, so the two never fight.
    SceneObject& face = Find("Title/StartButton/Face");
    const auto corners = face.GetComponent<RectTransform>()->WorldCorners();
    const Vec2 centre = 0.5f * (Vec2(corners[0]) + Vec2(corners[2]));
    session->GetInput().QueuePointerDown(centre);
    Frames(8);
    EXPECT_LT(face.GetTransform().LocalScale().x, 1.0f);
    EXPECT_NE(face.GetComponent<Image>()->TintColor(), Color::White()) << "the pressed colour";
}

// The play screen's texts stay whole with the widest values they show: a
// three-digit crowd (the largest stage has over a hundred runners) and a
// two-digit level. Wrapped and cut at their boxes' edges, so a text that
// needs a second line, or spills past its box, shows as cut.
TEST_F(GameScreens, ThePlayScreensTextsStayWholeWithThreeDigitCrowds) {
    StartPlaying();
    Find("Play/Count").GetComponent<Text>()->SetText("888 / 888");
    Find("Play/Hud/Level").GetComponent<Text>()->SetText("Level 88");
    for (const char* path : {"Play/Count", "Play/Hud/Level", "Play/Hud/Label"}) {
        Text& text = *Find(path).GetComponent<Text>();
        text.SetHorizontalOverflow(HorizontalWrapMode::Wrap);
        text.SetVerticalOverflow(VerticalWrapMode::Truncate);
    }
    Frames(1);
    for (const char* path : {"Play/Count", "Play/Hud/Level", "Play/Hud/Label"}) {
        Text& text = *Find(path).GetComponent<Text>();
        text.Mesh();  // a headless frame lays out but builds no mesh
        EXPECT_FALSE(text.Cut()) << path << " \"" << text.GetText() << "\" does not fit its box";
    }
}
