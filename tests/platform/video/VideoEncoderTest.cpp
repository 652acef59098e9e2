/*
 * Checks what the video encoder turns down: settings or paths it cannot use, for which Create
 * fails and leaves no file behind, and pictures whose byte count does not match the clip's size.
 */
#include <gtest/gtest.h>

#include "platform/video/VideoEncoder.h"
#include "tests/platform/files/TempFolder.h"

namespace Testing {
namespace {

TEST(VideoEncoder, RefusesWhatItCannotWrite) {
    Engine::TempFolder folder;
    struct Case {
        const char* what;
        std::filesystem::path file;
        Engine::VideoEncoderSettings settings;
    };
    // Each row spoils one thing and keeps the defaults for the rest, so a refusal can be traced to
    // it.
    const Case cases[] = {
        {"an odd width", folder / "a.mp4", {.width = 63}},
        {"no height", folder / "b.mp4", {.height = 0}},
        {"no frame rate", folder / "c.mp4", {.framesPerSecond = 0}},
        {"an unknown container", folder / "d.unknown-container", {}},
        {"a missing folder", folder / "missing" / "e.mp4", {}},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Engine::VideoEncoder::Create(c.file, c.settings).Ok()) << c.what;
        EXPECT_FALSE(std::filesystem::exists(c.file)) << c.what;
    }
}

TEST(VideoEncoder, RefusesAPictureOfTheWrongSize) {
    Engine::TempFolder folder;
    auto encoder = Engine::VideoEncoder::Create(folder / "clip.mp4", {.width = 16, .height = 16});
    ASSERT_TRUE(encoder.Ok()) << encoder.ErrorText();
    // 256 bytes, where a 16 x 16 picture at four bytes a pixel needs 1024.
    const std::vector<std::uint8_t> small(8 * 8 * 4);
    EXPECT_FALSE(encoder.Value()->WriteFrame(small).Ok());
    const std::vector<std::uint8_t> right(16 * 16 * 4);
    // A refused picture must not spoil the encoder: the next one is taken and the clip can still
    // be finished.
    EXPECT_TRUE(encoder.Value()->WriteFrame(right).Ok());
    EXPECT_TRUE(encoder.Value()->Finish().Ok());
}

}  // namespace
}  // namespace Testing
