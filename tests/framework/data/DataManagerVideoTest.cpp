/*
 * Runs DataManager::LoadCachedWebVideoRoutine against a test HTTP server and checks what reaches
 * the cache folder, the player and the log. The fixture writes one small clip to a temporary
 * folder, and Load starts the routine with the shared player and a callback that counts
 * completions. Tests then step frames until the routine ends or the server has seen a given number
 * of requests. A success leaves one cached file as the player's source, while an injected fault
 * leaves the cache empty and the routine still running.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/data/DataManager.h"
#include "platform/video/VideoPlayer.h"
#include "tests/common/CaseName.h"
#include "tests/framework/data/DataFixture.h"
#include "tests/platform/video/VideoFixture.h"

namespace {

using Quorvel::Standard::DataManager;
using Testing::TestHttpServer;
using Fault = TestHttpServer::Fault;

std::string ReadFile(const std::filesystem::path& path) {
    // Binary mode keeps the bytes unchanged for whole-file comparisons. A file that cannot be
    // opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class WebVideo : public Testing::DataFixture {
protected:
    // The members are initialised before this body runs, so clipFile already points into the
    // temporary folder.
    WebVideo() { Testing::WriteGreyClip(clipFile, Testing::GreyClip{}); }

    Engine::RoutineHandle Load(const std::string& path, const std::string& url) {
        return manager->StartRoutine(DataManager::LoadCachedWebVideoRoutine(path, url, player, [this] { ++finished; }));
    }

    // Must stay declared before clipFile, whose initialiser uses it; members are initialised in
    // declaration order.
    Engine::TempFolder clips;
    std::filesystem::path clipFile = clips / "clip.mp4";
    Engine::VideoPlayer* player = scene.CreateObject("Video").AddComponent<Engine::VideoPlayer>();
    int finished = 0;
};

TEST_F(WebVideo, ADownloadedClipIsCachedWholeAndBecomesThePlayersSource) {
    const std::string clip = ReadFile(clipFile);
    server.Serve("/ad.mp4", clip, "video/mp4");
    const std::string path = CachePath("ad.mp4");
    const Engine::RoutineHandle routine = Load(path, server.Url("/ad.mp4"));
    ASSERT_TRUE(FramesUntil([&] { return !routine.IsRunning(); }));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(player->Url(), path);
    EXPECT_EQ(ReadFile(path), clip);
    EXPECT_EQ(FilesUnderHome(), (std::vector<std::string>{"cache/sinkhole/ad.mp4"}));
    // The routine does not wait for it, but the cached clip prepares.
    EXPECT_TRUE(FramesUntil([&] { return player->IsPrepared(); }));
}

TEST_F(WebVideo, ACachedClipNeedsNoNetwork) {
    const std::string path = CachePath("ad.mp4");
    // copy_file creates no directories, so the cache folder has to exist before the clip is put
    // there.
    ASSERT_TRUE(DataManager::FindAndCreateFolder(path));
    std::filesystem::copy_file(clipFile, path);
    const Engine::RoutineHandle routine = Load(path, server.Url("/ad.mp4"));
    ASSERT_TRUE(FramesUntil([&] { return !routine.IsRunning(); }));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(player->Url(), path);
    EXPECT_EQ(server.TotalRequests(), 0);
}

TEST_F(WebVideo, AnEndlessBodyIsAskedForOnceAndThenRestsLongBeforeTheNextTry) {
    server.Inject("/ad.mp4", Fault::HugeChunkedBody);
    const Engine::RoutineHandle routine = Load(CachePath("ad.mp4"), server.Url("/ad.mp4"));
    ASSERT_TRUE(FramesUntil([&] { return scene.Time().unscaledTime >= 20.0; }, 0.1f));
    // By 20 s there is one request, and the second may come no earlier than 30 s. The routine
    // keeps running through the wait.
    EXPECT_EQ(server.Requests("/ad.mp4"), 1) << "not asked for again a second after the body outgrew the limit";
    ASSERT_TRUE(FramesUntil([&] { return server.Requests("/ad.mp4") == 2; }, 0.1f));
    EXPECT_GE(scene.Time().unscaledTime, 30.0);
    EXPECT_TRUE(routine.IsRunning());
    EXPECT_TRUE(FilesUnderHome().empty());
}

struct VideoFaultCase {
    const char* name;
    Fault fault;
    // Text the log must contain, so a case cannot pass by failing for a different reason.
    const char* reason;
};

// WebVideo is a plain fixture, so the parameter access is mixed in through WithParamInterface.
class VideoFaults : public WebVideo, public ::testing::WithParamInterface<VideoFaultCase> {};

TEST_P(VideoFaults, NothingIsCachedAndTheDownloadRetries) {
    server.Inject("/ad.mp4", GetParam().fault);
    const Engine::RoutineHandle routine = Load(CachePath("ad.mp4"), server.Url("/ad.mp4"));
    // A third request means two attempts have already failed and been retried, so the reason must
    // be logged by then.
    ASSERT_TRUE(FramesUntil([&] { return server.Requests("/ad.mp4") == 3; }));
    EXPECT_TRUE(routine.IsRunning());
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(player->Url().empty());
    EXPECT_TRUE(FilesUnderHome().empty());
    EXPECT_TRUE(log.Contains(GetParam().reason));
}

INSTANTIATE_TEST_SUITE_P(WebVideo, VideoFaults,
                         ::testing::Values(VideoFaultCase{"NotFound", Fault::NotFound, "HTTP status 404"},
                                           VideoFaultCase{"CaptivePortal", Fault::CaptivePortal, "HTML page"},
                                           VideoFaultCase{"Garbage", Fault::Garbage, "not a video file"},
                                           VideoFaultCase{"HugeChunkedBody", Fault::HugeChunkedBody, "larger than the limit"},
                                           VideoFaultCase{"RedirectToFile", Fault::RedirectToFile, "refused address"}),
                         Testing::CaseName());

}  // namespace
