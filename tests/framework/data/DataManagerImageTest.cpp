/*
 * Runs the cached picture routine against the in-process server and checks the shown texture, the
 * cache file, the finish event and the request count together. A usable cache file is shown
 * without a request; otherwise the picture is downloaded, checked, cached and shown. Load starts
 * the routine on the fixture's manager, and a test steps frames until the handle stops running or
 * the server has seen enough requests. Failed downloads leave no trace except a warning and are
 * tried again.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/data/DataManager.h"
#include "platform/ui/widgets/RawImage.h"
#include "tests/common/CaseName.h"
#include "tests/framework/data/DataFixture.h"
#include "tests/framework/data/TestImages.h"

namespace {

using Quorvel::Standard::DataManager;
using Testing::TestHttpServer;
using Fault = TestHttpServer::Fault;

// Binary mode keeps the bytes as stored, for comparing with what was served. A file that cannot be
// opened reads as an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class WebImage : public Testing::DataFixture {
protected:
    /// Runs the image routine on the manager for `path` and `url` into `image`, counting the finish events.
    Engine::RoutineHandle Load(const std::string& path, const std::string& url) {
        // The event captures the fixture and the routine draws into its image, so both must
        // outlive the run.
        return manager->StartRoutine(DataManager::LoadCachedWebImageRoutine(path, url, image, [this] { ++finished; }));
    }

    Engine::RawImage* image = scene.CreateObject("Picture").AddComponent<Engine::RawImage>();
    int finished = 0;
};

TEST_F(WebImage, ADownloadedPictureIsShownCachedAndAnnounced) {
    const std::string png = Testing::PngBytes(64, 32);
    server.Serve("/ad.png", png, "image/png");
    const std::string path = CachePath("ad.png");
    const Engine::RoutineHandle routine = Load(path, server.Url("/ad.png"));
    ASSERT_TRUE(FramesUntil([&] { return !routine.IsRunning(); }));
    EXPECT_EQ(finished, 1);
    ASSERT_NE(image->GetTexture(), nullptr);
    EXPECT_EQ(image->GetTexture()->Width(), 64);
    EXPECT_EQ(image->GetTexture()->Height(), 32);
    EXPECT_EQ(image->GetTexture()->Pixel(3, 3)[0], 255);
    EXPECT_EQ(ReadFile(path), png);
    // The listing covers the whole home folder, so a leftover temporary file or one beside the
    // cache would show up here.
    EXPECT_EQ(FilesUnderHome(), (std::vector<std::string>{"cache/sinkhole/ad.png"}));
}

TEST_F(WebImage, ACachedPictureNeedsNoNetworkAndAnExifJpegIsOne) {
    const std::string path = CachePath("photo.jpg");
    // An ofstream creates no folders, so the folder has to exist before the cache file is planted.
    ASSERT_TRUE(DataManager::FindAndCreateFolder(path));
    std::ofstream(path, std::ios::binary) << Testing::ExifBytes(40, 20);
    const Engine::RoutineHandle routine = Load(path, server.Url("/photo.jpg"));
    // With a good cache file the routine completes inside StartRoutine, before a frame has passed.
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(finished, 1);
    ASSERT_NE(image->GetTexture(), nullptr);
    EXPECT_EQ(image->GetTexture()->Width(), 40);
    // A few more frames give a stray request the time to arrive before the count is read.
    Frames(5);
    EXPECT_EQ(server.TotalRequests(), 0);
}

TEST_F(WebImage, ABrokenCacheFileIsReplacedByAFreshDownload) {
    const std::string path = CachePath("ad.jpg");
    ASSERT_TRUE(DataManager::FindAndCreateFolder(path));
    const std::string jpeg = Testing::JfifBytes(16, 16);
    // The 40 bytes still begin like a JPEG, so looking at the start of the file is not enough to
    // reject it; the picture has to be decoded.
    std::ofstream(path, std::ios::binary) << jpeg.substr(0, 40);  // cut short by a crash of an older version
    server.Serve("/ad.jpg", jpeg, "image/jpeg");
    const Engine::RoutineHandle routine = Load(path, server.Url("/ad.jpg"));
    ASSERT_TRUE(FramesUntil([&] { return !routine.IsRunning(); }));
    EXPECT_EQ(server.Requests("/ad.jpg"), 1);
    EXPECT_EQ(ReadFile(path), jpeg);
    EXPECT_EQ(image->GetTexture()->Width(), 16);
}

TEST_F(WebImage, AReplacedCacheFileIsANewFileSoAReaderOfTheOldOneReadsItWhole) {
    const std::string path = CachePath("ad.png");
    ASSERT_TRUE(DataManager::FindAndCreateFolder(path));
    const std::string old = "an older version's broken picture, longer than nothing";
    std::ofstream(path, std::ios::binary) << old;
    // The open stream keeps referring to the old file when another one takes over its name.
    // Nothing is read from it yet, so its later content tells a replacement from an overwrite.
    std::ifstream reader(path, std::ios::binary);  // opened before the replacement, read after it
    ASSERT_TRUE(reader);
    const std::string png = Testing::PngBytes(8, 8);
    server.Serve("/ad.png", png, "image/png");
    const Engine::RoutineHandle routine = Load(path, server.Url("/ad.png"));
    ASSERT_TRUE(FramesUntil([&] { return !routine.IsRunning(); }));
    ASSERT_EQ(ReadFile(path), png);
    // Written in place (truncated, then filled), the open file would now hold the new bytes.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(reader), {}), old);
}

TEST_F(WebImage, WithoutARawImageOnlyTheEventRuns) {
    server.Serve("/ad.png", Testing::PngBytes(8, 8));
    const Engine::RoutineHandle routine = manager->StartRoutine(DataManager::LoadCachedWebImageRoutine(
        CachePath("ad.png"), server.Url("/ad.png"), nullptr, [this] { ++finished; }));
    ASSERT_TRUE(FramesUntil([&] { return !routine.IsRunning(); }));
    EXPECT_EQ(finished, 1);
    // The fixture's picture was not passed in and must stay without a texture.
    EXPECT_EQ(image->GetTexture(), nullptr);
}

struct ImageFaultCase {
    const char* name;
    std::string body;  ///< served with 200 when `fault` is not used
    // Chooses between `fault` and `body`; the one not chosen is ignored.
    bool useFault;
    Fault fault;
    const char* reason;
};

// Joins the parameter to the WebImage fixture, so each case gets a fresh server, cache folder and
// picture.
class ImageFaults : public WebImage, public ::testing::WithParamInterface<ImageFaultCase> {};

TEST_P(ImageFaults, NothingIsCachedOrShownAndTheDownloadRetriesASecondApart) {
    const ImageFaultCase& c = GetParam();
    // An injected fault answers every request for the path, which lets the test wait for a third
    // attempt.
    if (c.useFault) server.Inject("/ad.png", c.fault);
    else server.Serve("/ad.png", c.body, "image/png");
    const std::string path = CachePath("ad.png");
    const Engine::RoutineHandle routine = Load(path, server.Url("/ad.png"));
    ASSERT_TRUE(FramesUntil([&] { return server.Requests("/ad.png") == 2; }));
    const double secondAt = scene.Time().time;
    ASSERT_TRUE(FramesUntil([&] { return server.Requests("/ad.png") == 3; }));
    // The gap is measured in scene time, from the frame that saw the second request to the one
    // that saw the third.
    EXPECT_GE(scene.Time().time - secondAt, 1.0);
    EXPECT_TRUE(routine.IsRunning());
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(image->GetTexture(), nullptr);
    // Folders are not listed, so an empty result means that not even a partial file was written,
    // though the cache folder itself may exist.
    EXPECT_TRUE(FilesUnderHome().empty());
    // Two attempts have failed by now, yet the reason is logged once and not per attempt.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, c.reason), 1) << c.reason;
}

// The status check catches only the first two. CaptivePortal and Garbage are refused because their
// content is no picture, and RedirectToFile because of the address. TooWide is a whole PNG turned
// down for its size. The last two cases serve a body, so their NotFound is just a filler.
INSTANTIATE_TEST_SUITE_P(
    WebImage, ImageFaults,
    ::testing::Values(ImageFaultCase{"NotFound", "", true, Fault::NotFound, "HTTP status 404"},
                      ImageFaultCase{"ServerError", "", true, Fault::ServerError, "HTTP status 500"},
                      ImageFaultCase{"CaptivePortal", "", true, Fault::CaptivePortal, "Texture cannot be loaded"},
                      ImageFaultCase{"Garbage", "", true, Fault::Garbage, "Texture cannot be loaded"},
                      ImageFaultCase{"RedirectToFile", "", true, Fault::RedirectToFile, "refused address"},
                      ImageFaultCase{"TooWide", Testing::PngBytes(4097, 1), false, Fault::NotFound,
                                     "Texture cannot be loaded: the picture is 4097 x 1 pixels"},
                      ImageFaultCase{"CutShort", Testing::PngBytes(32, 32).substr(0, 60), false, Fault::NotFound,
                                     "Texture cannot be loaded: the picture cannot be"}),
    Testing::CaseName());

}  // namespace
