// The settings toggle against the sound that is playing: turning the sound off
// silences a loop that was already playing; turning it on again starts nothing.

#include <gtest/gtest.h>

#include "framework/services/SaveDataManager.h"
#include "framework/ui/SettingsScreen.h"
#include "framework/ui/StandardUiComponents.h"
#include "framework/ui/art/StandardArt.h"
#include "tests/framework/services/SoundFixture.h"

using namespace Engine;
using namespace Quorvel::Standard;

namespace {

class SettingsSound : public Testing::SoundFixture {
protected:
    SettingsSound() {
        RegisterStandardUiComponents();
        StandardArt::Register(context);
    }
};

TEST_F(SettingsSound, TurningTheSoundOffStopsAPlayingLoop) {
    SoundManager& manager = ReadyManager();
    auto* settings = Place("SettingsScreen").GetComponent<SettingsScreen>();
    ASSERT_NE(settings, nullptr);
    settings->Show();
    SoundManager::PlayLoop(0.0f, SoundType::Slide);
    ASSERT_TRUE(LoopPlays(manager, SoundType::Slide));

    settings->OnClickSoundButton();
    EXPECT_FALSE(SaveDataManager::SoundState());
    EXPECT_FALSE(Audio().LoopPlayer().IsPlaying());

    settings->OnClickSoundButton();
    EXPECT_TRUE(SaveDataManager::SoundState());
    EXPECT_FALSE(Audio().LoopPlayer().IsPlaying()) << "turning it on plays nothing by itself";
}

}  // namespace
