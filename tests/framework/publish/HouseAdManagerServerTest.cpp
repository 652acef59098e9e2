// The house-ad manager's loading routine against a real HTTP server on this
// machine: the version check, the data download and its local copy, and the
// videos the chosen apps fetch.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/publish/HouseAdManager.h"
#include "framework/services/DeploymentSettings.h"
#include "framework/services/SaveDataManager.h"
#include "platform/files/AppPaths.h"
#include "platform/files/Files.h"
#include "platform/ui/widgets/RawImage.h"
#include "platform/video/VideoPlayer.h"
#include "tests/common/CaseName.h"
#include "tests/common/TestHttpServer.h"
#include "tests/framework/publish/HouseAdFixture.h"
#include "tests/framework/publish/LoopbackDataManager.h"
#include "tests/platform/files/TempFolder.h"

using namespace Engine;
using Quorvel::Standard::HouseAdManager;
using Quorvel::Standard::SaveDataManager;
using Testing::TestHttpServer;

namespace {

// Both paths have to match what HouseAdManager::ServerAddress builds from the domain and the two
// file names, or the server would never see the requests.
constexpr const char* VersionPath = "/controller/HouseAdVersion.txt";
constexpr const char* DataPath = "/controller/HouseAdData.txt";

/// The house-ad fixture online, with the deployment's domain on the test
/// server and a DataManager from content that allows loopback http. The cache
/// folder lies inside a "home" folder of its own, so a test sees any file
/// that lands beside it.
class HouseAdServer : public Testing::HouseAdFixture {
protected:
    HouseAdServer() {
        // Only the parent is created. The "sinkhole" folder is left out, so a test that writes no
        // copy also covers a cache folder that does not exist yet.
        std::filesystem::create_directories(home / "cache");
        // Replaces the folder that the base fixture has just set, so it has to happen here, before
        // a manager is placed.
        AppPaths::SetCacheFolder(CacheFolder());
        // The server's base address serves as the domain, so version and data requests come to
        // this machine.
        Quorvel::Standard::DeploymentSettings::Instance()->domain = server.Url("");
        Testing::PlaceLoopbackDataManager(scene);
        device.online = true;
        HouseAdManager::LoadNativeDataEndAction().Add([this] { ++notified; }, nullptr);
    }

    // Two levels below home on purpose: "../../outside.mp4" would land directly in home, where
    // FilesUnderHome still finds it.
    std::filesystem::path CacheFolder() const { return home / "cache" / "sinkhole"; }
    std::filesystem::path CopyPath() const { return CacheFolder() / DataFile; }

    void WriteCopy(const std::string& text) {
        std::filesystem::create_directories(CacheFolder());
        Result<void> written = Files::WriteText(CopyPath(), text);
        ASSERT_TRUE(written) << written.ErrorText();
    }
    // An unreadable or missing copy gives an empty text, so comparing it with a list fails instead
    // of throwing.
    std::string Copy() const {
        Result<std::string> read = Files::ReadText(CopyPath());
        return read ? read.Value() : std::string();
    }

    /// A sound list whose videos lie in the test server's "/videos" folder.
    std::string ServedList(int boost, int normal) const { return Testing::HouseAdList(boost, normal, server.Url("/videos")); }

    /// Steps frames of 0.1 s (the retry pauses pass quickly) until `done`.
    bool Until(const std::function<bool()>& done) {
        // The limit uses the real clock because the server answers in real time, however much game
        // time the frames add up to. On timeout the result is false, so the caller's ASSERT_TRUE
        // fails and the test does not hang.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frame(0.1f);
            // Gives the server time to answer; otherwise the loop would race through game time
            // while a request is still on its way.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    /// Everything below the home folder, relative to it, sorted.
    std::vector<std::string> FilesUnderHome() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home.Path())) {
            if (!entry.is_directory()) found.push_back(std::filesystem::relative(entry.path(), home.Path()).string());
        }
        // Directory iteration has no fixed order, so the list is sorted to be comparable with a
        // literal one.
        std::sort(found.begin(), found.end());
        return found;
    }

    TempFolder home;
    TestHttpServer server;
    int notified = 0;
};

}  // namespace

// "21.03.05" means midnight of that day, which is earlier than the saved 14:00, so no data is
// requested. The copy holds 1 and 2 apps and the server's list 0 and 1, so the sizes tell which
// one is in use. The end is still notified, although nothing was downloaded.
TEST_F(HouseAdServer, AVersionNotNewerThanTheSavedMomentKeepsTheLocalCopy) {
    SaveDataManager::UpdateLastHouseAdNativeDate(DateTime{2021, 3, 5, 14, 0});
    WriteCopy(ServedList(1, 2));
    server.Serve(VersionPath, "21.03.05\tversion\n", "text/plain");
    server.Serve(DataPath, ServedList(0, 1), "text/plain");
    PlaceManager();
    ASSERT_TRUE(Until([&] { return notified > 0; }));
    EXPECT_EQ(server.Requests(VersionPath), 1);
    EXPECT_EQ(server.Requests(DataPath), 0);
    EXPECT_EQ(HouseAdManager::NativeBoostDatas().size(), 1u) << "the local copy's list";
    EXPECT_EQ(HouseAdManager::NativeNormalDatas().size(), 2u);
    EXPECT_EQ(SaveDataManager::LastUpdateHouseAdNative(), (DateTime{2021, 3, 5, 14, 0}));
}

// Midnight of 6 March is later than 5 March 14:00, so the data is requested. If the moment were
// saved before the copy, a failed download would make the next start think it was up to date and
// keep the old list.
TEST_F(HouseAdServer, ANewerVersionFetchesTheDataAndSavesTheMomentOnlyOnceTheCopyIsWritten) {
    SaveDataManager::UpdateLastHouseAdNativeDate(DateTime{2021, 3, 5, 14, 0});
    WriteCopy(ServedList(1, 2));
    server.Serve(VersionPath, "21.03.06\tversion\n", "text/plain");
    server.Inject(DataPath, TestHttpServer::Fault::NotFound);
    PlaceManager();
    // The second request shows that the first one failed and was retried, so the check below does
    // not run too early.
    ASSERT_TRUE(Until([&] { return server.Requests(DataPath) >= 2; }));
    EXPECT_EQ(SaveDataManager::LastUpdateHouseAdNative(), (DateTime{2021, 3, 5, 14, 0}))
        << "nothing is kept yet, so the old moment stands";

    const std::string list = ServedList(0, 3);
    server.Serve(DataPath, list, "text/plain");
    ASSERT_TRUE(Until([&] { return notified > 0; }));
    EXPECT_EQ(Copy(), list);
    // The saved moment is the version's date, not the time of the download.
    EXPECT_EQ(SaveDataManager::LastUpdateHouseAdNative(), (DateTime{2021, 3, 6, 0, 0}));
    EXPECT_TRUE(HouseAdManager::NativeBoostDatas().empty());
    EXPECT_EQ(HouseAdManager::NativeNormalDatas().size(), 3u);
}

// The folder in the copy's place makes the write fail, while the downloaded list is still used for
// this run. The moment stays at the release date, so the version still counts as newer and a later
// start can fetch the list again.
TEST_F(HouseAdServer, ACopyThatCannotBeWrittenLeavesTheMomentUnsaved) {
    std::filesystem::create_directories(CopyPath());  // a folder where the copy belongs
    server.Serve(VersionPath, "26.07.01\n", "text/plain");  // after the release: newer than the saved moment
    server.Serve(DataPath, ServedList(0, 2), "text/plain");
    PlaceManager();
    ASSERT_TRUE(Until([&] { return notified > 0; }));
    EXPECT_EQ(HouseAdManager::NativeNormalDatas().size(), 2u) << "the download is still shown";
    EXPECT_EQ(SaveDataManager::LastUpdateHouseAdNative(), Quorvel::Standard::DeploymentSettings::ReleaseDate());
    EXPECT_EQ(log.Count(LogLevel::Error, "the house-ad list is not kept"), 1);
}

struct BadDataCase {
    const char* name;
    std::optional<TestHttpServer::Fault> fault;  // empty: the body below, as plain text
    // Used only when fault is empty; the cases with a fault leave it "".
    const char* body;
};
class HouseAdServerBadData : public HouseAdServer, public ::testing::WithParamInterface<BadDataCase> {};

// Whatever goes wrong with the download, the copy, the saved moment and the list in memory must
// all stay as they were. The local copy has 1 boost and 2 normal apps, and those numbers are
// looked for at the end.
TEST_P(HouseAdServerBadData, IsNeitherKeptNorSavedAndTheLocalCopyStillShows) {
    const BadDataCase& c = GetParam();
    const std::string copy = ServedList(1, 2);
    WriteCopy(copy);
    server.Serve(VersionPath, "26.07.01\n", "text/plain");  // after the release: newer than the saved moment
    if (c.fault) server.Inject(DataPath, *c.fault);
    else server.Serve(DataPath, c.body, "text/plain");
    PlaceManager();
    // A body the text download refuses is fetched again and again; one it
    // takes is checked as a list, refused, and the routine ends.
    ASSERT_TRUE(Until([&] { return server.Requests(DataPath) >= 3 || notified > 0; }));
    EXPECT_EQ(Copy(), copy);
    EXPECT_EQ(SaveDataManager::LastUpdateHouseAdNative(), Quorvel::Standard::DeploymentSettings::ReleaseDate());
    EXPECT_TRUE(HouseAdManager::LoadedNativeData());
    EXPECT_EQ(HouseAdManager::NativeBoostDatas().size(), 1u);
    EXPECT_EQ(HouseAdManager::NativeNormalDatas().size(), 2u);
}

// The last two bodies arrive as proper text, so only the check of the list itself can stop them.
// ListWithoutEntries even has a valid header, but taking it would replace a working copy with no
// apps.
INSTANTIATE_TEST_SUITE_P(
    Bodies, HouseAdServerBadData,
    ::testing::Values(BadDataCase{"CaptivePortal", TestHttpServer::Fault::CaptivePortal, ""},
                      BadDataCase{"RandomBytes", TestHttpServer::Fault::Garbage, ""},
                      BadDataCase{"ServerMessage", std::nullopt, "Service temporarily unavailable\n"},
                      BadDataCase{"ListWithoutEntries", std::nullopt, "0\thttps://v.example.com\nBOOST\nNORMAL\n"}),
    Testing::CaseName());

// One routine spans both states: it reads the copy offline, then carries on when the network
// appears. Both lists have the same 1 and 2 apps, so adding the second to the first would show up
// as 2 and 4.
TEST_F(HouseAdServer, AnOfflineStartThenTheNetworkLoadHoldsEveryAppOnce) {
    WriteCopy(ServedList(1, 2));
    server.Serve(VersionPath, "26.07.01\n", "text/plain");
    server.Serve(DataPath, ServedList(1, 2), "text/plain");
    device.online = false;
    PlaceManager();
    Frame();
    ASSERT_TRUE(HouseAdManager::LoadedNativeData());
    EXPECT_EQ(notified, 0);

    device.online = true;
    ASSERT_TRUE(Until([&] { return notified > 0; }));
    EXPECT_EQ(server.Requests(DataPath), 1);
    EXPECT_EQ(HouseAdManager::NativeBoostDatas().size(), 1u);
    EXPECT_EQ(HouseAdManager::NativeNormalDatas().size(), 2u);
}

// The copy and the served list differ in their folders, "/old" and "/videos", and in their section
// sizes, so each check can tell which list is in force. Reading the copy does not notify; only the
// end of the network load does.
TEST_F(HouseAdServer, AnOnlineStartShowsTheLocalCopyAtOnceAndTheNetworkLoadReplacesIt) {
    WriteCopy(Testing::HouseAdList(1, 2, server.Url("/old")));
    server.Serve(VersionPath, "26.07.01\n", "text/plain");  // after the release: newer than the saved moment
    server.Serve(DataPath, ServedList(0, 3), "text/plain");
    PlaceManager();
    Frame();
    ASSERT_TRUE(HouseAdManager::LoadedNativeData()) << "the copy is read at the first frame, online too";
    EXPECT_EQ(notified, 0);
    EXPECT_EQ(HouseAdManager::NativeBoostDatas().size(), 1u);
    EXPECT_EQ(HouseAdManager::NativeNormalDatas().size(), 2u);
    EXPECT_EQ(HouseAdManager::NativeVideoFolderUrl(), server.Url("/old"));

    ASSERT_TRUE(Until([&] { return notified > 0; }));
    EXPECT_EQ(server.Requests(DataPath), 1);
    EXPECT_TRUE(HouseAdManager::NativeBoostDatas().empty()) << "the copy's apps are gone";
    ASSERT_EQ(HouseAdManager::NativeNormalDatas().size(), 3u) << "the network's apps, each once";
    EXPECT_EQ(HouseAdManager::NativeNormalDatas()[2].gameName, "Game n2");
    EXPECT_EQ(HouseAdManager::NativeVideoFolderUrl(), server.Url("/videos"));
    EXPECT_FALSE(HouseAdManager::HaveToShowNativeBoost());
}

// The names try to leave the cache folder by parent steps, a hidden name, a subfolder, encoded
// slashes and addresses with no usable last segment. Only the first is sound, and it shows that
// videos are fetched at all.
TEST_F(HouseAdServer, HostileVideoNamesNeverLeaveTheCacheFolder) {
    const std::vector<std::string> videos = {
        "ok.mp4",
        "../../outside.mp4",
        "..",
        ".profile",
        "clips/inner.mp4",
        server.Url("/videos/..%2F..%2Fescaped.mp4"),
        server.Url("/videos/"),
        server.Url("/videos/.."),
    };
    // Built by hand because HouseAdList derives each video name from its app; the columns are the
    // same.
    std::string list = "0\t" + server.Url("/videos") + "\nBOOST\nNORMAL\n";
    for (std::size_t i = 0; i < videos.size(); ++i) {
        list += std::to_string(i) + "\tapp" + std::to_string(i) + "\t\t\t\t" + videos[i] + "\tApp\tabout\n";
    }
    server.Serve(VersionPath, "26.07.01\n", "text/plain");
    server.Serve(DataPath, list, "text/plain");
    // The length is given because the text starts with zero bytes, which would otherwise end it at
    // once. The literal is split after \x18 so that the "f" of "ftyp" is not read as another hex
    // digit.
    const std::string clip = std::string("\0\0\0\x18" "ftypisom", 12) + "a clip, as far as the download can tell";
    // Also served are addresses that a badly joined name could lead to. A wrong request would then
    // succeed and leave a file to be found, instead of ending unnoticed in a 404.
    for (const char* path : {"/videos/ok.mp4", "/outside.mp4", "/videos/clips/inner.mp4", "/videos/..%2F..%2Fescaped.mp4",
                             "/escaped.mp4", "/videos/", "/videos/.."}) {
        server.Serve(path, clip);
    }
    PlaceManager();
    ASSERT_TRUE(Until([&] { return notified > 0; }));
    // A bad video name does not drop its app from the list; the name is refused later, when the
    // video is wanted.
    ASSERT_EQ(HouseAdManager::NativeNormalDatas().size(), videos.size());

    std::vector<VideoPlayer*> players;
    for (std::size_t i = 0; i < videos.size(); ++i) {
        SceneObject& object = scene.CreateObject("Video" + std::to_string(i));
        object.AddComponent<RawImage>();
        players.push_back(object.AddComponent<VideoPlayer>());
        // Selects app i directly. The show count is never raised here, so the rotation does not
        // move on and the call must return i.
        SaveDataManager::SetNativeIndex(static_cast<int>(i));
        std::string link, name, contents;
        bool haveToLoad = true;
        EXPECT_EQ(HouseAdManager::LoadNativeData(players.back(), nullptr, link, name, contents, haveToLoad), static_cast<int>(i));
    }
    ASSERT_TRUE(Until([&] { return !players[0]->Url().empty(); })) << "the sound name is fetched";
    // The wait above ends with the first video, so these extra frames give a wrongly started
    // download of another one time to show itself.
    Frames(30);

    // Compares everything below home, so a stray file in home, in "cache" or in a subfolder fails
    // the test as well.
    EXPECT_EQ(FilesUnderHome(), (std::vector<std::string>{"cache/sinkhole/HouseAdData.txt", "cache/sinkhole/ok.mp4"}));
    EXPECT_EQ(server.TotalRequests(), 3) << "the version, the list and ok.mp4; nothing else is asked for";
    // Starts at 1 because player 0 has the sound video; the others must never have been given an
    // address.
    for (std::size_t i = 1; i < players.size(); ++i) EXPECT_EQ(players[i]->Url(), "") << videos[i];
}
