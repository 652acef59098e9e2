// The framework's sound in the running game: the scene's sound manager loads
// every sound, is silent while the splash is up, and the game's events play
// their sounds (every button, the shot, the hole opening) and its music.

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "framework/services/SoundManager.h"
#include "framework/ui/CautionScreen.h"
#include "framework/ui/CommonUI.h"
#include "game/screens/CompleteScreen.h"
#include "game/screens/FailScreen.h"
#include "game/screens/MainScreen.h"
#include "game/screens/MainUI.h"
#include "game/session/GameSession.h"
#include "platform/core/EngineContext.h"
#include "platform/core/ServiceSlot.h"
#include "platform/media/Audio.h"
#include "platform/ui/widgets/Button.h"
#include "tests/game/common/SessionFixture.h"

using namespace Engine;
using Quorvel::Standard::CommonUI;
using Quorvel::Standard::MusicType;
using Quorvel::Standard::SoundManager;
using Quorvel::Standard::SoundType;
using Quorvel::Standard::SoundTypeCount;

namespace {

// Drives a whole game session and checks which clip plays after each event. The expected clip id
// comes from the sound manager by sound or music type; the actual one comes from the session's
// audio, through the latest one-shot or the music player. Direct calls into the conductor, a
// button or the manager's statics are made while an ActiveContext for the session is in scope.
// One-shots are compared before further steps, while screens and reloads that take time are polled
// with a limit.
class SoundInTheGame : public Testing::SessionFixture {
protected:
    // Dereferences the slot unchecked, so a manager must exist in the session's context; the first
    // test asserts that it does.
    SoundManager& Manager() { return *ServiceSlot<SoundManager>::Get(session->Context()); }
    /// The clip of the latest one-shot while it plays (the sounds are short:
    /// look right after the event).
    SoundClipId Latest() { return Audio::For(session->Context())->Pool().ClipOf(Manager().OneShotSoundId()); }
    SoundClipId Clip(SoundType type) { return Manager().FileId(type); }
    /// The music the player plays now, or NoClip.
    SoundClipId Music() {
        // Gated on IsPlaying, so a stopped player reads as NoClip whatever clip it still holds,
        // and a test can compare with NoClip to mean silence.
        const MusicPlayer& music = Audio::For(session->Context())->Music();
        return music.IsPlaying() ? music.Clip() : NoClip;
    }
    SoundClipId Clip(MusicType type) { return Manager().MusicFileId(type); }
};

TEST_F(SoundInTheGame, TheSceneHoldsTheManagerWithEverySoundAndTheMuteIsOverAfterTheSplash) {
    ASSERT_NE(ServiceSlot<SoundManager>::Get(session->Context()), nullptr);
    // Walks the enum values 0 to SoundTypeCount - 1, so a type without a clip fails here with its
    // index printed.
    for (std::size_t i = 0; i < SoundTypeCount; ++i) EXPECT_NE(Clip(static_cast<SoundType>(i)), NoClip) << i;
    ActiveContext active(session->Context());
    EXPECT_FALSE(SoundManager::Mute());
}

TEST_F(SoundInTheGame, TheTitleAndThePlayHaveMusicOfTheirOwnAndTheStagesEndStopsIt) {
    // Without these two asserts, a missing title or play clip could be NoClip on both sides of the
    // comparisons below, and they would pass on silence.
    ASSERT_NE(Clip(MusicType::Title), NoClip);
    ASSERT_NE(Clip(MusicType::Play), NoClip);
    EXPECT_EQ(Music(), Clip(MusicType::Title));
    StartPlaying();
    EXPECT_EQ(Music(), Clip(MusicType::Play));
    {
        // The braces end the active context before the session is stepped again.
        ActiveContext active(session->Context());
        conductor->Fail();
    }
    EXPECT_EQ(Music(), NoClip) << "the lose sound plays alone";
    ASSERT_TRUE(StepUntil([&] { return conductor->mainUI->FailScreen->nextButton->Object().ActiveInHierarchy(); }, 300));
    {
        ActiveContext active(session->Context());
        conductor->mainUI->FailScreen->nextButton->OnClick().Invoke();
    }
    // The reload is not finished when the click returns, so the music is polled instead of
    // compared once.
    EXPECT_TRUE(StepUntil([&] { return Music() == Clip(MusicType::Title); }, 300)) << "the title's again after the reload";
}

TEST_F(SoundInTheGame, TheShotFlapsAndTheHoleSlidesOpenWhenTheShotLands) {
    StartPlaying();
    Shoot(Vec3(0.0f, 0.0f, 4.0f), 20);
    EXPECT_EQ(Latest(), Clip(SoundType::Flap));
    // Flap stays or ends while the shot is in flight; the limit of 120 leaves room for the landing
    // that starts Slide.
    EXPECT_TRUE(StepUntil([&] { return Latest() == Clip(SoundType::Slide); }, 120)) << "the hole opens";
}

TEST_F(SoundInTheGame, EveryButtonOfTheGameAndOfTheOverlaysDialogsClicks) {
    // This press goes through the fixture's Click on the scene object, while the buttons further
    // down have their OnClick invoked directly.
    Click(conductor->mainUI->MainScreen->StartButton->Object());
    EXPECT_EQ(Latest(), Clip(SoundType::Button)) << "the title's Start";

    // The end screens' Next, once the screen is up.
    const auto stopSound = [&] {
        ActiveContext active(session->Context());
        SoundManager::Stop();
    };
    // The lambdas read conductor through the fixture when they run, so they act on whichever one
    // it holds after Restart, not on the one present when the list is built.
    const std::vector<std::pair<const char*, std::function<void()>>> ends{
        {"the fail screen's Next", [&] { conductor->Fail(); }},
        {"the complete screen's Next", [&] { conductor->Complete(); }},
    };
    for (const auto& [name, end] : ends) {
        SCOPED_TRACE(name);
        // The previous pass ended its stage and pressed a button, so each ending starts from a new
        // game.
        Restart();
        StartPlaying();
        {
            ActiveContext active(session->Context());
            end();
        }
        // The two screens have different pointer types; casting one to their shared EndScreen lets
        // the other convert, so the conditional has a single type.
        Game::EndScreen* screen = conductor->LastStageWon() ? static_cast<Game::EndScreen*>(conductor->mainUI->CompleteScreen.Get())
                                                          : conductor->mainUI->FailScreen.Get();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(StepUntil([&] { return screen->nextButton->Object().ActiveInHierarchy(); }, 300));
        Frames(30);
        // Removes a one-shot left from the earlier steps. The EXPECT_NE that follows shows Button
        // is not the latest clip yet, so the match after the click can only come from that click.
        stopSound();
        Frames(1);
        EXPECT_NE(Latest(), Clip(SoundType::Button));
        ActiveContext active(session->Context());
        screen->nextButton->OnClick().Invoke();
        EXPECT_EQ(Latest(), Clip(SoundType::Button));
    }

    // The overlay's dialogs.
    CommonUI* overlay = ServiceSlot<CommonUI>::Get(session->Context());
    ASSERT_NE(overlay, nullptr);
    const std::vector<std::pair<const char*, Ref<Button>*>> buttons{
        {"the caution dialog's OK", &overlay->cautionScreen->okButton},
        {"the exit dialog's No", &overlay->exitScreen->noButton},
    };
    for (const auto& [name, button] : buttons) {
        SCOPED_TRACE(name);
        // The list holds the addresses of the Refs, so an unset button is caught here before its
        // OnClick is used.
        ASSERT_NE(button->Get(), nullptr);
        // The click before this one also played Button; without the stop, its leftover clip could
        // pass for the sound of this button.
        stopSound();
        Frames(1);
        EXPECT_NE(Latest(), Clip(SoundType::Button));
        ActiveContext active(session->Context());
        button->Get()->OnClick().Invoke();
        EXPECT_EQ(Latest(), Clip(SoundType::Button));
    }
}

}  // namespace
