/*
 * Checks how an audio output is opened, shared and closed under drivers picked through an
 * environment variable. The variable has to be set before a device opens, because that is when the
 * driver is chosen. Holders then share one output, each with its own block of channels, and the
 * last to let go closes it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "platform/media/Audio.h"
#include "platform/media/AudioDevice.h"

using namespace Engine;

namespace {

/// SDL_AUDIODRIVER set for one test and removed after it.
class AudioDriverSetting : public ::testing::Test {
protected:
    void Use(const char* driver) { ::setenv("SDL_AUDIODRIVER", driver, 1); }
    // The variable belongs to the whole process, so left set it would steer the outputs of later
    // tests.
    ~AudioDriverSetting() override { ::unsetenv("SDL_AUDIODRIVER"); }

    LogCapture log;
};

}  // namespace

TEST_F(AudioDriverSetting, WithNoDeviceTheOutputFallsBackToTheDummyDriverWithOneNotice) {
    Use("no-such-driver");
    auto device = AudioDevice::Open(3);
    ASSERT_TRUE(device) << device.ErrorText();
    EXPECT_EQ(device.Value()->DriverName(), "dummy");
    EXPECT_EQ(log.Count(LogLevel::Info, "dummy driver"), 1);
    EXPECT_EQ(log.Lines().size(), 1u);
}

// The dummy driver sleeps a buffer's time per mix and two more as it closes, so
// it mixes short buffers: chosen, or fallen back to.
TEST_F(AudioDriverSetting, TheDummyDriverMixesShortBuffers) {
    for (const char* driver : {"dummy", "no-such-driver"}) {
        Use(driver);
        auto device = AudioDevice::Open(1);
        ASSERT_TRUE(device) << driver << ": " << device.ErrorText();
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Mixing goes on apart from this thread, so the buffer size is read once something has
        // been mixed; the time limit keeps a stalled output from hanging the test.
        while (AudioDevice::LastOutput().mixedFrames == 0 && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_EQ(AudioDevice::LastOutput().bufferFrames, AudioDevice::DummyBufferFrames) << driver;
    }
}

TEST_F(AudioDriverSetting, HoldersTakeBlocksOfChannelsOfTheirOwnAndTheLastClosesTheOutput) {
    Use("dummy");
    auto first = AudioDevice::Open(7);
    auto second = AudioDevice::Open(7);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second.Value()->FirstChannel(), first.Value()->FirstChannel() + 7);
    // Both holders are released so that the output closes and the next Open has to start a new
    // one.
    first.Value().reset();
    second.Value().reset();
    auto again = AudioDevice::Open(2);
    ASSERT_TRUE(again);
    EXPECT_EQ(again.Value()->FirstChannel(), 0) << "a fresh output starts at channel 0";
}

TEST_F(AudioDriverSetting, EachContextHasItsOwnAudioOpenedOnFirstUse) {
    Use("dummy");
    EXPECT_EQ(Audio::Current(), nullptr) << "no active context";
    EngineContext one;
    EngineContext two;
    Audio* first = Audio::For(one);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Audio::For(one), first);
    Audio* second = Audio::For(two);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // Making a context active is what gives Current an answer; creating the audios through For did
    // not need it.
    ActiveContext active(two);
    EXPECT_EQ(Audio::Current(), second);
}
