/*
 * Checks which whole number a counting text shows on each frame, from the start call to the
 * target. The fixture puts a Text and a UINumberAnimation on one object, and Watch starts a count
 * and compares the component's number with the text before every tick. Init sets the starting
 * number along with the prefix and postfix, and a later StartAnimation counts on from there.
 * Frames last 1/64 s, so the fixture's animTime of 0.125 gives a count of 8 frames.
 */
#include "framework/animation/UINumberAnimation.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/content/TemplateLoader.h"
#include "platform/core/Scene.h"
#include "platform/ui/widgets/Text.h"
#include "tests/framework/animation/AnimationFixture.h"

using namespace Engine;
using Quorvel::Standard::UINumberAnimation;

namespace {

class NumberCount : public Testing::AnimationFixture {
protected:
    // Every test begins at a shown 0 with no delay set; a test that needs another start calls Init
    // again.
    NumberCount() {
        SceneObject& object = Element("Count");
        text = object.AddComponent<Text>();
        number = object.AddComponent<UINumberAnimation>();
        number->animTime = 0.125f;
        number->Init(0);
    }
    std::string Shown() const { return text->GetText(); }
    /// The numbers shown on each frame of a count of `frames` frames (the start call's first).
    std::vector<int> Watch(int toNumber, int frames) {
        std::vector<int> seen;
        number->StartAnimation(toNumber);
        for (int i = 0; i < frames; ++i) {
            // Read before the tick, so the first entry is what the start call shows and entry k is
            // the number after k frames.
            seen.push_back(number->Number());
            EXPECT_EQ(Shown(), std::to_string(number->Number()));
            Ticks();
        }
        return seen;
    }

    Text* text = nullptr;
    UINumberAnimation* number = nullptr;
};

}  // namespace

TEST_F(NumberCount, CountsUpInWholeNumbersTruncatedTowardZero) {
    // 10 * k / 8 for k = 0..7: 1.25 shows 1, 3.75 shows 3, and so on; then the target.
    EXPECT_EQ(Watch(10, 10), (std::vector<int>{0, 1, 2, 3, 5, 6, 7, 8, 10, 10}));
}

TEST_F(NumberCount, CountsDownFromTheNumberShown) {
    number->Init(10);
    const std::vector<int> seen = Watch(0, 9);
    EXPECT_EQ(seen.front(), 10);
    EXPECT_EQ(seen.back(), 0);
    // 10 - 10 * k / 8 gives 8.75, 7.5, 6.25 and so on, and the fraction is dropped.
    EXPECT_EQ(seen, (std::vector<int>{10, 8, 7, 6, 5, 3, 2, 1, 0}));
    number->Init(-10);
    // -8.75 shows -8 and -7.5 shows -7; rounding down would show -9 and -8.
    EXPECT_EQ(Watch(0, 3), (std::vector<int>{-10, -8, -7})) << "toward zero from below as well";
}

TEST_F(NumberCount, ContentWithoutAnimTimeCountsForAFifthOfASecond) {
    Result<TemplateRef> loaded = LoadTemplate(
        Json::parse(R"({"name": "Score", "components": [{"type": "Text"}, {"type": "UINumberAnimation"}]})"), "Score",
        "ui/score.json");
    ASSERT_TRUE(loaded) << loaded.ErrorText();
    SceneObject& score = scene.Instantiate(*loaded.Value()->Root(), &canvas.GetTransform());
    auto& count = *score.GetComponent<UINumberAnimation>();
    const Text& shown = *score.GetComponent<Text>();
    count.Init(0);
    count.StartAnimation(100);
    // 0.2 s is 12.8 frames of 1/64 s: 100 * 6 / 12.8 = 46.875, 100 * 12 / 12.8 = 93.75.
    Ticks(6);
    EXPECT_EQ(shown.GetText(), "46");
    Ticks(6);
    EXPECT_EQ(shown.GetText(), "93");
    // The 13th frame is past 12.8, and the count lands on the target without overshooting.
    Ticks();
    EXPECT_EQ(shown.GetText(), "100");
}

TEST_F(NumberCount, WithAnimTimeZeroTheTargetShowsOnTheFirstFrameAfterTheDelay) {
    number->animTime = 0.0f;
    // Without a delay the start call shows the target itself, so no tick is needed.
    number->StartAnimation(7);
    EXPECT_EQ(Shown(), "7");
    number->Init(0);
    number->delayTime = 0.0625f;
    number->StartAnimation(7);
    Ticks(3);
    EXPECT_EQ(Shown(), "0");
    // The fourth frame completes the 0.0625 s delay and shows the target at once; a zero animTime
    // adds no frame and divides nothing by zero.
    Ticks();
    EXPECT_EQ(Shown(), "7");
}

TEST_F(NumberCount, TheDelayIsAlwaysGameTimeAndTheCountFollowsUseRealTime) {
    number->delayTime = 0.0625f;
    SetTimeScale(0.0f);
    number->StartAnimation(10);
    // Twenty frames would cover the delay and the count together if the delay ran in real time.
    Ticks(20);
    EXPECT_EQ(Shown(), "0") << "the delay holds while paused";
    SetTimeScale(1.0f);
    // Exactly the four frames of the delay pass in game time, then the game is paused again so
    // that only real time can carry the count through its 8 frames.
    Ticks(4);
    SetTimeScale(0.0f);
    Ticks(8);
    EXPECT_EQ(Shown(), "10") << "the count itself runs in real time";
}

TEST_F(NumberCount, InitStopsACountAndShowsItsNumberBetweenPrefixAndPostfix) {
    number->StartAnimation(100);
    Ticks(3);
    number->Init(5, "x", " / 12");
    EXPECT_EQ(Shown(), "x5 / 12");
    // Ten frames are more than the old count had left, so a count still running would have
    // overwritten the 5.
    Ticks(10);
    EXPECT_EQ(number->Number(), 5);
    number->StartAnimation(12);
    Ticks(8);
    EXPECT_EQ(Shown(), "x12 / 12");
    number->Init(3);
    EXPECT_EQ(Shown(), "3") << "no prefix or postfix unless given";
}

TEST_F(NumberCount, CountsAcrossTheWholeIntRangeInDoublePrecision) {
    number->Init(INT_MIN);
    // The span of 4294967295 fits neither int nor the 24 significant bits of a float, so the
    // arithmetic has to be done in a wider type.
    const std::vector<int> seen = Watch(INT_MAX, 9);
    EXPECT_EQ(seen.front(), INT_MIN);
    // From -2147483648 by 4294967295 * k / 8: exact in double, truncated toward zero.
    EXPECT_EQ(seen[4], 0) << "-0.5, truncated toward zero";
    // One step is 536870911.875, and -2147483648 plus that is -1610612736.125.
    EXPECT_EQ(seen[1], -1610612736);
    EXPECT_EQ(seen.back(), INT_MAX);
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);
}

TEST_F(NumberCount, OnAnInactiveObjectTheCountIsOverAtOnce) {
    number->Object().SetActive(false);
    // The target is shown within the call, without waiting for a tick.
    number->StartAnimation(42);
    EXPECT_EQ(number->Number(), 42);
    EXPECT_EQ(Shown(), "42");
}

TEST_F(NumberCount, BestFitReachesTheText) {
    number->SetBestFit(true);
    EXPECT_TRUE(text->ResizeTextForBestFit());
    number->SetBestFit(false);
    EXPECT_FALSE(text->ResizeTextForBestFit());
}

TEST_F(NumberCount, ANumberGivenBeforeItsObjectWasEverActiveIsShown) {
    SceneObject& hidden = Element("Hidden");
    // Deactivated before the components are added, so Init and StartAnimation must work without
    // relying on anything set up at activation.
    hidden.SetActive(false);
    Text& shown = *hidden.AddComponent<Text>();
    auto& count = *hidden.AddComponent<UINumberAnimation>();
    count.Init(3, std::nullopt, " / 9");
    EXPECT_EQ(shown.GetText(), "3 / 9");
    count.StartAnimation(4);
    EXPECT_EQ(shown.GetText(), "4 / 9");
}
