#pragma once
// A running scene with a video player on an object that also carries a raw
// image, clips of known content written by the encoder, and waits for the
// decoding thread. The clips' frames are plain grey, a brighter grey for each
// frame, so the frame a texture shows is read back from its pixels.

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/widgets/RawImage.h"
#include "platform/video/VideoEncoder.h"
#include "platform/video/VideoPlayer.h"
#include "tests/common/SceneFixture.h"
#include "tests/platform/files/TempFolder.h"

namespace Testing {

constexpr int GreyBase = 16;
constexpr int GreyStep = 12;  // frames stay apart after lossy coding

struct GreyClip {
    int frames = 20;
    int framesPerSecond = 10;
    int width = 64;
    int height = 48;
    bool indexFirst = false;
};

/// Writes `file`: a clip whose frame i is the grey GreyBase + i × GreyStep.
inline std::filesystem::path WriteGreyClip(const std::filesystem::path& file, const GreyClip& clip) {
    Engine::VideoEncoderSettings settings;
    settings.width = clip.width;
    settings.height = clip.height;
    settings.framesPerSecond = clip.framesPerSecond;
    settings.bitRate = 400'000;
    settings.indexFirst = clip.indexFirst;
    auto encoder = Engine::VideoEncoder::Create(file, settings);
    EXPECT_TRUE(encoder.Ok()) << encoder.ErrorText();
    if (!encoder) return file;
    for (int i = 0; i < clip.frames; ++i) {
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(clip.width) * clip.height * 4,
                                       static_cast<std::uint8_t>(GreyBase + i * GreyStep));
        EXPECT_TRUE(encoder.Value()->WriteFrame(rgba).Ok());
    }
    Engine::Result<void> finished = encoder.Value()->Finish();
    EXPECT_TRUE(finished.Ok()) << finished.ErrorText();
    return file;
}

class VideoFixture : public SceneFixture {
protected:
    /// Writes a clip named `name` in the test's folder (see WriteGreyClip).
    std::filesystem::path WriteClip(const std::string& name, const GreyClip& clip = {}) {
        return WriteGreyClip(folder / name, clip);
    }

    /// A player on a new object with a raw image it shows its frames in.
    Engine::VideoPlayer& MakePlayer(const std::filesystem::path& file = {}) {
        Engine::SceneObject& object = scene.CreateObject("Video");
        auto* image = object.AddComponent<Engine::RawImage>();
        auto* player = object.AddComponent<Engine::VideoPlayer>();
        player->targetImage = image;
        if (!file.empty()) player->SetUrl(file.string());
        return *player;
    }

    /// Steps frames of no length (playback does not move) until `done` holds,
    /// for at most a few seconds of real time; the decoding runs meanwhile.
    bool WaitUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frame(0.0f);
        }
        return true;
    }

    /// Gives the decoding thread time to fill its queue, so frames it would
    /// show wrongly are there to be shown.
    static void LetDecoderRunAhead() { std::this_thread::sleep_for(std::chrono::milliseconds(50)); }

    /// The frame of a grey clip that `player` shows, or -1 without a texture.
    static int ShownFrame(const Engine::VideoPlayer& player) {
        if (!player.GetTexture()) return -1;
        const auto pixel = player.GetTexture()->Pixel(player.Width() / 2, player.Height() / 2);
        return static_cast<int>(std::lround(static_cast<double>(pixel[0] - GreyBase) / GreyStep));
    }

    /// Waits until `player` shows frame `index`; false when it never does.
    bool WaitForFrame(const Engine::VideoPlayer& player, int index) {
        return WaitUntil([&] { return ShownFrame(player) == index; });
    }

    Engine::TempFolder folder;
};

}  // namespace Testing
