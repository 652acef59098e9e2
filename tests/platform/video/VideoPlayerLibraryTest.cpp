/*
 * Checks that FFmpeg is loaded at run time, with the first video, and that a machine without it
 * gets one clear error line. Whether the library was mapped is recorded before main. The second
 * test hides FFmpeg's utility library in a child process and plays a clip there.
 */
#include <dlfcn.h>

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

extern "C" {
#include <libavformat/version.h>
#include <libavutil/version.h>
}

#include "tests/common/NamespaceChild.h"
#include "tests/platform/video/VideoFixture.h"

namespace Testing {
namespace {

using Engine::LogLevel;

// The major version comes from the headers compiled against, so the name is that of the matching
// library.
const std::string avformat = "libavformat.so." + std::to_string(LIBAVFORMAT_VERSION_MAJOR);
const std::string avutil = "libavutil.so." + std::to_string(LIBAVUTIL_VERSION_MAJOR);

// RTLD_NOLOAD makes dlopen answer only for a library already in the process, so asking does not
// load it.
bool Mapped(const std::string& library) { return dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD) != nullptr; }

// Read before main, so before any test could have opened a video.
const bool avformatMappedAtStart = Mapped(avformat);

/// Where the dynamic loader finds `library`, from its cache; "" when it does not.
std::string LoaderPath(const std::string& library) {
    FILE* cache = popen("ldconfig -p", "r");
    if (!cache) return "";
    std::string path;
    char line[1024];
    while (!path.size() && fgets(line, sizeof line, cache)) {
        const std::string text(line);
        const std::size_t arrow = text.find("=> ");
        // The " (" after the name keeps libx.so.5 from matching libx.so.58. The path starts after
        // the three characters of the arrow and ends before the newline.
        if (text.find(library + " (") != std::string::npos && arrow != std::string::npos)
            path = text.substr(arrow + 3, text.find_last_not_of("\n") - arrow - 2);
    }
    pclose(cache);
    return path;
}

class VideoPlayerLibraryTest : public VideoFixture {};

TEST_F(VideoPlayerLibraryTest, FfmpegIsLoadedWithTheFirstVideoNotAtStart) {
    EXPECT_FALSE(avformatMappedAtStart);
    Engine::VideoPlayer& player = MakePlayer(SINKHOLE_PROMO_CLIP);
    player.Play();
    ASSERT_TRUE(WaitUntil([&] { return player.IsPrepared(); })) << log.Count(LogLevel::Error) << " errors";
    EXPECT_TRUE(Mapped(avformat));
}

// A machine without FFmpeg, made by hiding its utility library (everything
// else of FFmpeg needs it) in a mount namespace of the child's own.
TEST_F(VideoPlayerLibraryTest, WithoutFfmpegAVideoFailsInOneLineThatSaysWhy) {
    ASSERT_FALSE(avformatMappedAtStart) << "FFmpeg is linked into the program, which cannot start without it";
    const std::string hidden = LoaderPath(avutil);
    ASSERT_FALSE(hidden.empty()) << "the dynamic loader does not know " << avutil;
    // The first callback prepares the child and the second runs the check; an empty text from the
    // second means success.
    const NamespaceOutcome outcome = InNamespaces(
        false,
        [&] { return Mapped(avutil) ? std::string("an earlier test has loaded FFmpeg") : BindMount("/dev/null", hidden); },
        [&]() -> std::string {
            Engine::VideoPlayer& player = MakePlayer(SINKHOLE_PROMO_CLIP);
            player.Play();
            if (!WaitUntil([&] { return player.IsFailed(); })) return "the player never failed";
            // Further frames after the failure, so a line logged again would be counted.
            Frames(30);
            if (log.Count(LogLevel::Error) != 1) return std::to_string(log.Count(LogLevel::Error)) + " error lines";
            if (log.Count(LogLevel::Error, "needs FFmpeg, which cannot be loaded: " + hidden) != 1)
                return "the error line does not say which part of FFmpeg is missing";
            return "";
        });
    // Where the library cannot be hidden the test proves nothing, so it is skipped, not failed.
    if (!outcome.ran) GTEST_SKIP() << "FFmpeg cannot be hidden here: " << outcome.text;
    EXPECT_EQ(outcome.text, "");
}

}  // namespace
}  // namespace Testing
