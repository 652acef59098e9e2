/*
 * Feeds the video player files it cannot play and checks that it fails for good with a single
 * error line. Each case's maker writes its file into the test's temporary folder at run time; the
 * test then plays it, waits for the error and keeps asking to see that nothing more is logged. A
 * last test replaces a failed file with a good clip and sets the same url again, which must start
 * a new attempt.
 */
#include <sys/stat.h>

#include <fstream>

#include <gtest/gtest.h>

#include "tests/common/CaseName.h"
#include "tests/platform/video/VideoFixture.h"

namespace Testing {
namespace {

using Engine::LogLevel;

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are in the file when
    // the function returns.
    std::ofstream(file, std::ios::binary) << bytes;
}

/// The first `fraction` of `source`'s bytes, in the file `target`.
std::filesystem::path Truncated(const std::filesystem::path& source, const std::filesystem::path& target, double fraction) {
    std::ifstream in(source, std::ios::binary);
    // The extra parentheses around the first argument keep this from being read as a function
    // declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The length is rounded down: half of 1001 bytes is 500.
    WriteBytes(target, bytes.substr(0, static_cast<std::size_t>(static_cast<double>(bytes.size()) * fraction)));
    return target;
}

// `make` is a plain function pointer, so the lambdas in the table cannot capture anything and are
// handed the folder instead.
struct BadFile {
    const char* name;
    /// Writes the file into the folder given and returns its path.
    std::filesystem::path (*make)(const std::filesystem::path& folder);
};

const BadFile badFiles[] = {
    {"Missing", [](const std::filesystem::path& folder) { return folder / "missing.mp4"; }},
    {"Empty",
     [](const std::filesystem::path& folder) {
         WriteBytes(folder / "empty.mp4", "");
         return folder / "empty.mp4";
     }},
    {"Garbage",
     [](const std::filesystem::path& folder) {
         std::string bytes(100'000, '\0');
         // Noise that is the same in every run: the product is shifted and its low byte kept, so
         // byte 0 is 0 and byte 1 is 0xBB.
         for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 2654435761u) >> 13);
         WriteBytes(folder / "garbage.mp4", bytes);
         return folder / "garbage.mp4";
     }},
    {"CaptivePortalPage",
     [](const std::filesystem::path& folder) {
         WriteBytes(folder / "portal.mp4", "<!DOCTYPE html><html><body>Sign in to the network</body></html>\n");
         return folder / "portal.mp4";
     }},
    {"NamedPipe",
     [](const std::filesystem::path& folder) {
         // Opening it would wait for a writer that never comes.
         EXPECT_EQ(::mkfifo((folder / "pipe.mp4").c_str(), 0600), 0);
         return folder / "pipe.mp4";
     }},
    {"Folder",
     [](const std::filesystem::path& folder) {
         std::filesystem::create_directory(folder / "folder.mp4");
         return folder / "folder.mp4";
     }},
    {"TruncatedIndexLast",
     [](const std::filesystem::path& folder) { return Truncated(SINKHOLE_PROMO_CLIP, folder / "cut.mp4", 0.5); }},
    {"TruncatedIndexFirst",
     [](const std::filesystem::path& folder) {
         // With the index in front, the cut keeps it and loses frame data instead. Greys wrap from
         // frame 20 on (16 + 20 x 12 = 256, stored as 0), which does not matter as no frame is
         // read back.
         const auto whole = WriteGreyClip(folder / "whole.mp4", {.frames = 30, .width = 320, .height = 240, .indexFirst = true});
         return Truncated(whole, folder / "cut.mp4", 0.6);
     }},
};

class VideoPlayerBadFileTest : public VideoFixture, public ::testing::WithParamInterface<BadFile> {};

TEST_P(VideoPlayerBadFileTest, NeverPreparesAndSaysSoOnce) {
    const std::filesystem::path file = GetParam().make(folder.Path());
    Engine::VideoPlayer& player = MakePlayer(file);
    player.Play();
    ASSERT_TRUE(WaitUntil([&] { return log.Count(LogLevel::Error) > 0; }));
    // A caller that keeps asking (the house-ad view asks every 0.2 s) gets no new line.
    for (int i = 0; i < 20; ++i) {
        // 20 rounds of 12 frames, so an error repeated on each call or after some frames would
        // raise the count.
        player.Play();
        Frames(12);
    }
    EXPECT_FALSE(player.IsPrepared());
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_TRUE(player.IsFailed());
    // Exactly one line in all, and the next check makes sure that this line names the file.
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, file.string()), 1);
}

INSTANTIATE_TEST_SUITE_P(Files, VideoPlayerBadFileTest, ::testing::ValuesIn(badFiles), CaseName{});

class VideoPlayerReplacedFileTest : public VideoFixture {};

TEST_F(VideoPlayerReplacedFileTest, AFileReplacedAfterItFailedPreparesWhenItsUrlIsSetAgain) {
    const auto file = folder / "promo.mp4";
    WriteBytes(file, "not a video");
    Engine::VideoPlayer& player = MakePlayer(file);
    // The failure has to be in before the file is replaced, or the first attempt might read the
    // good clip.
    ASSERT_TRUE(WaitUntil([&] { return log.Count(LogLevel::Error) == 1; }));

    std::filesystem::copy_file(WriteClip("good.mp4"), file, std::filesystem::copy_options::overwrite_existing);
    player.SetUrl(file.string());
    // The failure is cleared by SetUrl itself, before the new attempt has finished.
    EXPECT_FALSE(player.IsFailed());
    EXPECT_TRUE(WaitUntil([&] { return player.IsPrepared(); }));
}

}  // namespace
}  // namespace Testing
