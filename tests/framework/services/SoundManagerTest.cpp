/*
 * Exercises SoundManager over a running scene: one-shots, loops, delayed and timed plays, and the
 * mute that combines the logo splash with the saved sound setting. The static calls act on the
 * single instance, and their effect is read from the context's Audio, its pool for one-shots and
 * its loop player. Time moves only by the frames a test runs, so the waits stop just short of a
 * deadline and then step just past it. Several tests set the time scale to 0 to show that the
 * delays count real seconds.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "framework/services/DeviceManager.h"
#include "platform/core/Time.h"
#include "platform/device/RecordingDeviceHardware.h"
#include "tests/framework/services/SoundFixture.h"

using namespace Engine;
using Quorvel::Standard::SaveDataManager;
using Quorvel::Standard::SoundManager;
using Quorvel::Standard::SoundType;
using Quorvel::Standard::SoundTypeCount;

namespace {

class Sound : public Testing::SoundFixture {};

}  // namespace

TEST_F(Sound, LoadsEveryShippedSoundByItsNameAndFindsItsChildren) {
    SoundManager& manager = ReadyManager();
    for (std::size_t i = 0; i < SoundTypeCount; ++i)
        EXPECT_NE(manager.FileId(static_cast<SoundType>(i)), NoClip) << Quorvel::Standard::SoundTypeNames[i];
    // Count is the number of sounds and not a sound, so asking for it must give no clip.
    EXPECT_EQ(manager.FileId(SoundType::Count), NoClip);
    ASSERT_NE(manager.OneShotAudioSource(), nullptr);
    EXPECT_EQ(manager.OneShotAudioSource()->Name(), "OneShotAudio");
    ASSERT_NE(manager.LoopAudioSource(), nullptr);
    EXPECT_EQ(manager.LoopAudioSource()->Name(), "LoopAudio");
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

// The mute lasts as long as the splash and blocks one-shots and loops alike. It is kept apart from
// the saved setting, so a player who never touched that setting still has no SoundState key
// afterwards.
TEST_F(Sound, NothingPlaysDuringTheSplashAndTheSavedSettingIsLeftAsItWas) {
    Time::SetTimeScale(0.0f);
    MakeSplash(1.0f);
    SoundManager& manager = MakeManager();
    // The splash counts its second from its first frame, so that frame is run before the waiting:
    // 54 frames then leave it up, and 12 more end it.
    Frame();
    Seconds(0.9f);
    EXPECT_TRUE(SoundManager::Mute());
    SoundManager::PlayOneShot(SoundType::Button);
    SoundManager::PlayLoop(0.0f, SoundType::Slide);
    EXPECT_FALSE(manager.OneShotSoundId().Valid());
    EXPECT_EQ(Audio().Pool().PlayingCount(), 0);
    EXPECT_FALSE(Audio().LoopPlayer().IsPlaying());

    Seconds(0.2f);  // the splash ends, and on the next frame the mute
    EXPECT_FALSE(SoundManager::Mute());
    SoundManager::PlayOneShot(SoundType::Button);
    EXPECT_EQ(LatestOneShot(manager), manager.FileId(SoundType::Button));
    EXPECT_EQ(store.Store().TryGetInt("SoundState"), std::nullopt) << "the mute never writes the setting";
}

// A new manager starts muted and learns on its first frame whether there is a splash to wait for.
TEST_F(Sound, WithoutASplashTheMuteEndsOnTheFirstFrame) {
    SoundManager::PlayOneShot(SoundType::Button);  // no instance yet: dropped, said once
    SoundManager& manager = MakeManager();
    EXPECT_TRUE(SoundManager::Mute()) << "before its first frame";
    SoundManager::PlayOneShot(SoundType::Button);
    EXPECT_FALSE(manager.OneShotSoundId().Valid());
    Frame();
    EXPECT_FALSE(SoundManager::Mute());
    EXPECT_TRUE(manager.InitSoundState());
}

// Mute reads the saved setting on each call, so a change takes effect without telling the manager.
TEST_F(Sound, TheMuteFollowsTheSavedSettingLiveAndAPlayingLoopPlaysOn) {
    SoundManager& manager = ReadyManager();
    SoundManager::PlayLoop(0.0f, SoundType::Slide);
    SaveDataManager::SetSoundState(false);
    EXPECT_TRUE(SoundManager::Mute());
    SoundManager::PlayOneShot(SoundType::Ring);
    // Were the mute checked any later, this call would replace Slide with Wall or silence it.
    SoundManager::PlayLoop(0.0f, SoundType::Wall);
    EXPECT_FALSE(manager.OneShotSoundId().Valid());
    EXPECT_TRUE(LoopPlays(manager, SoundType::Slide)) << "plays return without touching the players";

    SaveDataManager::SetSoundState(true);
    EXPECT_FALSE(SoundManager::Mute());
    SoundManager::PlayOneShot(SoundType::Ring);
    EXPECT_EQ(LatestOneShot(manager), manager.FileId(SoundType::Ring));
    EXPECT_TRUE(manager.InitSoundState()) << "the setting at creation is kept as it was";
}

// Each one-shot gets a stream of its own, and the manager remembers the latest id alone; the
// volume and stop calls reach just that one.
TEST_F(Sound, AOneShotPlaysAtHalfVolumeUnlessToldAndItsVolumeCanChange) {
    SoundManager& manager = ReadyManager();
    SoundManager::PlayOneShot(SoundType::Ring);
    EXPECT_FLOAT_EQ(Audio().Pool().Volume(manager.OneShotSoundId()), 0.5f);
    const StreamId first = manager.OneShotSoundId();

    SoundManager::PlayOneShot(SoundType::Ring, 0.8f);
    EXPECT_NE(manager.OneShotSoundId(), first);
    // 0.8 * 128 = 102.4 is no whole step, so the volume read back is slightly off. 0.5 and 0.25
    // are 64 and 32 steps and can be compared exactly.
    EXPECT_NEAR(Audio().Pool().Volume(manager.OneShotSoundId()), 0.8f, 1.0f / 128) << "the mixer has 128 steps";
    SoundManager::SetVolumeOneShot(0.25f);
    EXPECT_FLOAT_EQ(Audio().Pool().Volume(manager.OneShotSoundId()), 0.25f);
    EXPECT_FLOAT_EQ(Audio().Pool().Volume(first), 0.5f) << "only the latest one-shot changes";

    SoundManager::StopOneShot();
    EXPECT_FALSE(Audio().Pool().IsPlaying(manager.OneShotSoundId()));
    EXPECT_TRUE(Audio().Pool().IsPlaying(first)) << "earlier one-shots play on";
}

// There is one pending one-shot, and a new request restarts the delay. Ring would have been due
// 0.5 s into the second wait, which ends at 0.95 s with nothing played.
TEST_F(Sound, ALaterDelayedOneShotReplacesAnEarlierOneWithinItsDelay) {
    SoundManager& manager = ReadyManager();
    Time::SetTimeScale(0.0f);
    SoundManager::DelayPlayOneShot(1.0f, SoundType::Ring);
    Seconds(0.5f);
    SoundManager::DelayPlayOneShot(1.0f, SoundType::Wall);
    Seconds(0.95f);
    EXPECT_EQ(Audio().Pool().PlayingCount(), 0) << "Ring never plays, Wall not yet";
    Seconds(0.1f);
    EXPECT_EQ(Audio().Pool().PlayingCount(), 1);
    EXPECT_EQ(LatestOneShot(manager), manager.FileId(SoundType::Wall));
    EXPECT_FLOAT_EQ(Audio().Pool().Volume(manager.OneShotSoundId()), 0.5f);
}

// With two arguments the number is the playing time, not a delay. 174 frames make 2.9 s, and 9
// more pass the 3 s.
TEST_F(Sound, ATimedLoopStopsAfterItsRealSecondsEvenWhilePaused) {
    SoundManager& manager = ReadyManager();
    Time::SetTimeScale(0.0f);
    SoundManager::PlayLoop(3.0f, SoundType::TickTock);
    Seconds(2.9f);
    EXPECT_TRUE(LoopPlays(manager, SoundType::TickTock));
    Seconds(0.15f);
    EXPECT_FALSE(Audio().LoopPlayer().IsPlaying());
}

// A playing time of 0 means no limit. StopLoop also clears the player's loop flag.
TEST_F(Sound, AnUntimedLoopPlaysUntilStopped) {
    SoundManager& manager = ReadyManager();
    SoundManager::PlayLoop(0.0f, SoundType::Slide);
    Seconds(10.0f);
    EXPECT_TRUE(LoopPlays(manager, SoundType::Slide));
    EXPECT_TRUE(Audio().LoopPlayer().Loop());
    SoundManager::StopLoop();
    EXPECT_FALSE(Audio().LoopPlayer().IsPlaying());
    EXPECT_FALSE(Audio().LoopPlayer().Loop());
}

// With three arguments the first is the delay and the second the playing time. The stop comes at 1
// s, and the wait runs on to 3 s, well past the start that was due at 2 s.
TEST_F(Sound, StopLoopDuringADelayedStartKeepsTheLoopFromEverStarting) {
    ReadyManager();
    Time::SetTimeScale(0.0f);
    SoundManager::PlayLoop(2.0f, 0.0f, SoundType::Flap);
    Seconds(1.0f);
    SoundManager::StopLoop();
    Seconds(2.0f);
    EXPECT_FALSE(Audio().LoopPlayer().IsPlaying());
}

// The request is accepted although sound is off when it is made; what counts is the setting when
// the delay runs out.
TEST_F(Sound, ADelayedLoopStartsAfterItsDelayAndTheMuteIsCheckedThen) {
    SoundManager& manager = ReadyManager();
    Time::SetTimeScale(0.0f);
    SaveDataManager::SetSoundState(false);
    SoundManager::PlayLoop(1.0f, 0.0f, SoundType::Flap);
    SaveDataManager::SetSoundState(true);
    Seconds(0.95f);
    EXPECT_FALSE(Audio().LoopPlayer().IsPlaying());
    Seconds(0.1f);
    EXPECT_TRUE(LoopPlays(manager, SoundType::Flap));
}

// Starting an untimed loop does not cancel a stop armed earlier. That stop is due 5 s after Ring
// began; Wall starts at 1 s, still plays at 4.9 s and is silent at 5.05 s.
TEST_F(Sound, AnArmedTimedStopEndsALaterUntimedLoop) {
    SoundManager& manager = ReadyManager();
    Time::SetTimeScale(0.0f);
    SoundManager::PlayLoop(5.0f, SoundType::Ring);
    Seconds(1.0f);
    SoundManager::PlayLoop(0.0f, SoundType::Wall);
    Seconds(3.9f);
    EXPECT_TRUE(LoopPlays(manager, SoundType::Wall));
    Seconds(0.15f);
    EXPECT_FALSE(Audio().LoopPlayer().IsPlaying()) << "Wall stops 4 s after it began";
}

// Both pending starts are due at 0.5 s, so a wait of 1 s would reveal either. The id of the
// stopped one-shot and the loop volume are kept.
TEST_F(Sound, StopEndsTheLoopTheLatestOneShotAndBothPendingStarts) {
    SoundManager& manager = ReadyManager();
    SoundManager::PlayLoop(0.0f, SoundType::Slide);
    SoundManager::PlayOneShot(SoundType::Ring);
    const StreamId ring = manager.OneShotSoundId();
    SoundManager::DelayPlayOneShot(0.5f, SoundType::Wall);
    SoundManager::PlayLoop(0.5f, 0.0f, SoundType::Flap);
    SoundManager::SetVolumeLoop(0.3f);
    SoundManager::Stop();
    Seconds(1.0f);
    EXPECT_FALSE(Audio().LoopPlayer().IsPlaying());
    EXPECT_EQ(Audio().Pool().PlayingCount(), 0);
    EXPECT_EQ(manager.OneShotSoundId(), ring);
    EXPECT_FLOAT_EQ(Audio().LoopPlayer().Volume(), 0.3f);
}

// The last two calls go through the delayed paths, and the short wait gives them time to come due.
// Each of the five calls is reported, unlike calls without an instance.
TEST_F(Sound, ATypeOutsideTheSoundsIsIgnoredAndSaidSo) {
    SoundManager& manager = ReadyManager();
    SoundManager::PlayOneShot(SoundType::Count);
    SoundManager::PlayOneShot(static_cast<SoundType>(-1));
    SoundManager::PlayLoop(0.0f, static_cast<SoundType>(7));
    SoundManager::DelayPlayOneShot(0.0f, SoundType::Count);
    SoundManager::PlayLoop(0.0f, 0.0f, SoundType::Count);
    Seconds(0.1f);
    EXPECT_FALSE(manager.OneShotSoundId().Valid());
    EXPECT_FALSE(Audio().LoopPlayer().IsPlaying());
    EXPECT_EQ(log.Count(LogLevel::Warning, "is no sound"), 5);
}

// Five different calls share a single warning. Mute still has an answer, because without a manager
// there is no logo mute to add to the setting.
TEST_F(Sound, WithNoInstanceEveryOperationDoesNothingAndIsSaidOnce) {
    SoundManager::SetVolumeOneShot(0.2f);
    SoundManager::SetVolumeLoop(0.2f);
    SoundManager::PlayOneShot(SoundType::Button);
    SoundManager::Stop();
    SoundManager::RestoreSoundState();
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    SaveDataManager::SetSoundState(false);
    EXPECT_TRUE(SoundManager::Mute()) << "the saved setting alone";
    SaveDataManager::SetSoundState(true);
    EXPECT_FALSE(SoundManager::Mute());
}

TEST_F(Sound, ASecondManagerDeactivatesItselfAndTheFirstStaysInCharge) {
    SoundManager& first = MakeManager();
    SoundManager& second = MakeManager();
    EXPECT_EQ(SoundManager::Instance(), &first);
    EXPECT_FALSE(second.Object().ActiveSelf());
}

// Vibrations blocked by the mute are dropped, not saved up. The three lengths differ so that the
// recorded 60 ms shows which call got through.
TEST_F(Sound, VibrationIsSilencedByTheSameMute) {
    using Quorvel::Standard::DeviceManager;
    const auto& hardware = context.Ensure<RecordingDeviceHardware>();
    MakeManager();
    DeviceManager::Vibrate(40);
    EXPECT_TRUE(hardware.Vibrations().empty()) << "during the logo mute";
    // Ends the logo mute, so that the next call is held back by the saved setting alone.
    Frame();
    SaveDataManager::SetSoundState(false);
    DeviceManager::Vibrate(50);
    EXPECT_TRUE(hardware.Vibrations().empty()) << "with sound off";
    SaveDataManager::SetSoundState(true);
    DeviceManager::Vibrate(60);
    EXPECT_EQ(hardware.Vibrations(), std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(60)});
}
