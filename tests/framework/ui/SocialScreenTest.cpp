// The social reward screen on the shipped overlay: whom it offers the reward
// to, the reward saved at a social press (offline too), the two-second close
// in real time that back cannot cut short, not-now, a double press, and a
// screen gone before its close.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/services/GameManager.h"
#include "framework/services/SaveDataManager.h"
#include "framework/ui/SocialScreen.h"
#include "framework/ui/SpriteAtlasManager.h"
#include "platform/core/SceneObject.h"
#include "platform/graphics/paint/AtlasBuilder.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "tests/common/CaseName.h"
#include "tests/framework/ui/OverlayFixture.h"

using namespace Engine;
using namespace Quorvel::Standard;

namespace {

// Sets up the reward screen for character 3, with a GameManager and a one-sprite atlas beside it,
// then hides it so that each test begins with its own Show. The screen reports through two
// callbacks, which the fixture turns into lists the tests compare.
class Social : public Testing::OverlayFixture {
protected:
    void SetUp() override {
        OverlayFixture::SetUp();
        manager = &scene.CreateObject("GameManager");
        manager->AddComponent<GameManager>();
        SceneObject& atlases = scene.CreateObject("Atlases");
        // The object is switched off while the component is added and given its atlas, and
        // switched on afterwards, so the manager's creation step finds the atlas already set.
        atlases.SetActive(false);
        AtlasBuilder builder;
        // "03" is the two-digit name looked up for character 3. It is the only sprite here, so any
        // other id has no preview.
        builder.Add("03", 8, 8, [](Painter&) {});
        atlas = builder.Build("Previews");
        atlases.AddComponent<SpriteAtlasManager>()->spriteAtlas = atlas;
        atlases.SetActive(true);
        Result<TemplateRef> loaded = library.Get("SocialScreen");
        ASSERT_TRUE(loaded) << loaded.ErrorText();
        screen = scene.Instantiate(*loaded.Value()->Root(), &canvas.GetTransform()).GetComponent<SocialScreen>();
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(SocialScreen::Instance(), screen);
        // The tests count on id 3: the sprite "03", the saved "CharacterState3" and the ids in
        // `taken` all follow from it. A template with another id stops here rather than failing
        // later in less obvious places.
        ASSERT_EQ(SocialScreen::CharacterId(), 3);
        // Hidden before the callbacks are set, so nothing from the set-up can get into `taken` or
        // `closed`.
        screen->Hide();
        screen->TakeAction = [this](int id) { taken.push_back(id); };
        screen->CloseAction = [this](bool took) { closed.push_back(took); };
        Frame();
    }

    bool IsOpen() const { return screen->Object().ActiveInHierarchy(); }
    /// Frames of 1/60 s covering `seconds`.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Checks the reward twice, through SaveDataManager and by the raw keys in the store. The
    // default of -1 tells a key that was never written from a stored value; 2 is the number of
    // CharacterState::Unlock.
    void ExpectRewardSaved() {
        EXPECT_TRUE(SaveDataManager::Social());
        EXPECT_EQ(SaveDataManager::GetCharacterState(3), CharacterState::Unlock);
        EXPECT_EQ(SaveDataManager::SelectedCharacter(), 3);
        EXPECT_EQ(store.Store().GetInt("CharacterState3", -1), 2);
        // The key has to be spelled exactly like this; any other spelling would read the default
        // -1.
        EXPECT_EQ(store.Store().GetInt("SelectedCharecter", -1), 3);
    }

    SceneObject& canvas = MakeCanvas("UI");
    // Kept so that a test can destroy the manager and try the screen without it.
    SceneObject* manager = nullptr;
    std::shared_ptr<SpriteAtlas> atlas;
    SocialScreen* screen = nullptr;
    // The character ids passed to TakeAction, one entry for each reward.
    std::vector<int> taken;
    // One entry for each CloseAction call: true after a reward, false without one.
    std::vector<bool> closed;
};

TEST_F(Social, ALockedCharacterIsOfferedWithItsPreview) {
    screen->Show();
    EXPECT_TRUE(IsOpen());
    // Compares pointers, so the image must hold the atlas's own sprite and not merely one that
    // looks the same.
    EXPECT_EQ(screen->characterImage->GetSprite(), atlas->GetSprite("03"));
    EXPECT_TRUE(screen->characterImage->Enabled());
    EXPECT_FALSE(screen->takeCharacter);
    EXPECT_TRUE(closed.empty());
}

TEST_F(Social, WithoutAPreviewTheImageShowsNothing) {
    // The atlas has no "04", so the preview lookup for this id comes back empty.
    screen->characterId = 4;
    screen->Show();
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(screen->characterImage->GetSprite(), nullptr);
    EXPECT_FALSE(screen->characterImage->Enabled()) << "no blank square in place of the picture";
}

class SocialNotLocked : public Social, public ::testing::WithParamInterface<CharacterState> {};

std::string StateName(const ::testing::TestParamInfo<CharacterState>& info) {
    // Indexed by the enum's number, so the order must follow CharacterState: 2 gives "Unlock". The
    // names become part of the test names.
    static const char* const Names[] = {"Lock", "New", "Unlock", "Played"};
    return Names[static_cast<std::size_t>(info.param)];
}

TEST_P(SocialNotLocked, DoesNotOpenSavesSocialAndSaysItClosedWithoutAReward) {
    // Saved before Show, because Show is where the screen decides whether to open.
    SaveDataManager::SetCharacterState(3, GetParam());
    screen->Show();
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(SaveDataManager::Social());
    EXPECT_EQ(closed, (std::vector<bool>{false}));
    EXPECT_TRUE(taken.empty());
}

INSTANTIATE_TEST_SUITE_P(States, SocialNotLocked,
                         ::testing::Values(CharacterState::New, CharacterState::Unlock, CharacterState::Played), StateName);

// Each social button opens its page; offline the reward is given all the same.
struct PressCase {
    const char* name;
    // A pointer to member, since the table is built before any screen exists; the test applies it
    // to its own screen.
    Ref<Button> SocialScreen::*button;
    bool online;
};
class SocialPress : public Social, public ::testing::WithParamInterface<PressCase> {};

TEST_P(SocialPress, RewardsAndClosesTwoSecondsLater) {
    device.online = GetParam().online;
    screen->Show();
    (screen->*GetParam().button)->OnClick().Invoke();
    // Checked with no frame run since the press: the reward belongs to the press itself and only
    // the closing waits.
    EXPECT_EQ(taken, (std::vector<int>{3}));
    ExpectRewardSaved();
    EXPECT_TRUE(screen->takeCharacter);
    // Online, the press opens one page; offline it opens none and brings up the no-internet dialog
    // instead.
    EXPECT_EQ(opener.Opened().size(), GetParam().online ? 1u : 0u);
    EXPECT_EQ(Open(overlay->internetCautionScreen.Get()), !GetParam().online);
    // 1.9 s is 114 frames and the 0.2 s below adds 12, so the two checks stand at 1.9 s and 2.1 s,
    // on either side of the two-second close.
    Seconds(1.9f);
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(closed.empty());
    Seconds(0.2f);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(closed, (std::vector<bool>{true}));
    EXPECT_EQ(Open(overlay->internetCautionScreen.Get()), !GetParam().online) << "the dialog stays on top";
}

INSTANTIATE_TEST_SUITE_P(Buttons, SocialPress,
                         ::testing::Values(PressCase{"Instagram", &SocialScreen::instagramButton, true},
                                           PressCase{"Facebook", &SocialScreen::facebookButton, true},
                                           PressCase{"Twitter", &SocialScreen::twitterButton, true},
                                           PressCase{"InstagramOffline", &SocialScreen::instagramButton, false}),
                         Testing::CaseName());

TEST_F(Social, BackDuringTheWaitIsIgnored) {
    screen->Show();
    screen->facebookButton->OnClick().Invoke();
    // Neither back nor not-now may close the screen or add a false entry once the reward is taken;
    // the single true at the end shows that both were dropped.
    screen->OnClickBackButton();
    screen->notNowButton->OnClick().Invoke();
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(closed.empty());
    Seconds(2.1f);
    EXPECT_EQ(closed, (std::vector<bool>{true}));
}

TEST_F(Social, NotNowClosesAtOnceWithoutTheRewardAndLeavesSocialAsItWas) {
    screen->Show();
    screen->notNowButton->OnClick().Invoke();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(closed, (std::vector<bool>{false}));
    // Reading back the default -1 shows that the key was never written, which a plain false from
    // SaveDataManager could not show.
    EXPECT_EQ(store.Store().GetInt("Social", -1), -1);
    EXPECT_EQ(SaveDataManager::GetCharacterState(3), CharacterState::Lock);
}

TEST_F(Social, TwoPressesWithinTheWaitRewardTwiceAndCloseTwice) {
    screen->Show();
    screen->instagramButton->OnClick().Invoke();
    // The presses come at 0 s and 0.5 s, so their closes fall due at 2.0 s and 2.5 s. The checks
    // below are made at 2.1 s, after the first, and at 2.6 s, after both.
    Seconds(0.5f);
    screen->twitterButton->OnClick().Invoke();
    EXPECT_EQ(taken, (std::vector<int>{3, 3}));
    Seconds(1.6f);
    EXPECT_EQ(closed, (std::vector<bool>{true}));
    Seconds(0.5f);
    EXPECT_EQ(closed, (std::vector<bool>{true, true}));
    ExpectRewardSaved();
}

TEST_F(Social, TheWaitRunsInRealTimeWhileTheGameIsPaused) {
    screen->Show();
    GameManager::SetPause(true);
    screen->twitterButton->OnClick().Invoke();
    Seconds(2.1f);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(closed, (std::vector<bool>{true}));
    // Ends the pause before the fixture is taken down. A failed EXPECT does not leave the test, so
    // this line runs even then.
    GameManager::SetPause(false);
}

TEST_F(Social, TheWaitOutlivesAHiddenScreenAndSkipsADestroyedOne) {
    screen->Show();
    screen->instagramButton->OnClick().Invoke();
    screen->Hide();
    Seconds(2.1f);
    EXPECT_EQ(closed, (std::vector<bool>{true})) << "hiding the screen did not end the wait";

    // The first half unlocked the character, and Show does not open for an unlocked one. Locking
    // it again also means that the last check can only pass through the second press.
    SaveDataManager::SetCharacterState(3, CharacterState::Lock);
    screen->Show();
    screen->instagramButton->OnClick().Invoke();
    scene.Destroy(screen->Object());
    // Lets the destruction take effect before the instance is checked; the wait begun by the press
    // is still pending at this point.
    Frame();
    EXPECT_EQ(SocialScreen::Instance(), nullptr);
    Seconds(2.1f);
    EXPECT_EQ(closed.size(), 1u) << "nothing runs on the destroyed screen";
    ExpectRewardSaved();
}

TEST_F(Social, WithoutTheApplicationManagerTheRewardIsStillSavedAndTheScreenCloses) {
    // Destroyed at once rather than with the next frame, so the instance is already null on the
    // next line.
    scene.DestroyImmediate(*manager);
    ASSERT_EQ(GameManager::Instance(), nullptr);
    screen->Show();
    screen->facebookButton->OnClick().Invoke();
    ExpectRewardSaved();
    EXPECT_EQ(log.Count(LogLevel::Warning, "no GameManager"), 1);
    Seconds(2.1f);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(closed, (std::vector<bool>{true}));
}

TEST_F(Social, ASecondScreenDeactivatesItselfAndTheFirstStaysInCharge) {
    Result<TemplateRef> loaded = library.Get("SocialScreen");
    ASSERT_TRUE(loaded);
    // The copy is made while the first screen is alive, and its creation alone must switch it off;
    // no frame is run in between.
    SceneObject& second = scene.Instantiate(*loaded.Value()->Root(), &canvas.GetTransform());
    EXPECT_FALSE(second.ActiveSelf());
    EXPECT_EQ(SocialScreen::Instance(), screen);
}

}  // namespace
