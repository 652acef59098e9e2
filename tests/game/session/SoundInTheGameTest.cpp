// The framework's sound in the running game: the scene's sound manager loads
// every sound, is silent while the splash is up, and the game's events play
// their sounds (the title's button, the shot, the hole opening).

#include <gtest/gtest.h>

#include "framework/services/SoundManager.h"
#include "game/screens/MainScreen.h"
#include "game/screens/MainUI.h"
#include "game/session/GameSession.h"
#include "platform/core/EngineContext.h"
#include "platform/core/ServiceSlot.h"
#include "platform/media/Audio.h"
#include "platform/ui/widgets/Button.h"
#include "tests/game/common/SessionFixture.h"

using namespace Engine;
using Quorvel::Standard::SoundManager;
using Quorvel::Standard::SoundType;
using Quorvel::Standard::SoundTypeCount;

namespace {

class SoundInTheGame : public Testing::SessionFixture {
protected:
    SoundManager& Manager() { return *ServiceSlot<SoundManager>::Get(session->Context()); }
    /// The clip of the latest one-shot while it plays (the sounds are short:
    /// look right after the event).
    SoundClipId Latest() { return Audio::For(session->Context())->Pool().ClipOf(Manager().OneShotSoundId()); }
    SoundClipId Clip(SoundType type) { return Manager().FileId(type); }
};

TEST_F(SoundInTheGame, TheSceneHoldsTheManagerWithEverySoundAndTheMuteIsOverAfterTheSplash) {
    ASSERT_NE(ServiceSlot<SoundManager>::Get(session->Context()), nullptr);
    for (std::size_t i = 0; i < SoundTypeCount; ++i) EXPECT_NE(Clip(static_cast<SoundType>(i)), NoClip) << i;
    ActiveContext active(session->Context());
    EXPECT_FALSE(SoundManager::Mute());
}

TEST_F(SoundInTheGame, TheShotFlapsAndTheHoleSlidesOpenWhenTheShotLands) {
    StartPlaying();
    Shoot(Vec3(0.0f, 0.0f, 4.0f), 20);
    EXPECT_EQ(Latest(), Clip(SoundType::Flap));
    EXPECT_TRUE(StepUntil([&] { return Latest() == Clip(SoundType::Slide); }, 120)) << "the hole opens";
}

TEST_F(SoundInTheGame, AClickOnStartPlaysTheButtonSound) {
    Click(conductor->mainUI->MainScreen->StartButton->Object());
    EXPECT_EQ(Latest(), Clip(SoundType::Button));
}

}  // namespace
