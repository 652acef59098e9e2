/*
 * Drives the house-ad panel, made from its shipped template, through whole load cycles and checks
 * what it shows, counts, opens and plays. A test writes a list into a temporary cache folder, lets
 * one frame run so that the manager reads it, and then invokes the end action through which the
 * panels hear of it. Clips are either placed in that same cache or fetched from an HTTP server on
 * this machine. Showings and taps are read back from SaveDataManager, whose saved state the panels
 * share. The decoder has its own thread, so waits for it run frames against a wall-clock deadline.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include "framework/publish/HouseAdManager.h"
#include "framework/publish/StandardPublishComponents.h"
#include "framework/services/SaveDataManager.h"
#include "framework/services/StandardServicesComponents.h"
#include "framework/ui/HouseAdNative.h"
#include "framework/ui/art/StandardArt.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/Transform.h"
#include "platform/device/DeviceSettings.h"
#include "platform/device/RecordingUrlOpener.h"
#include "platform/files/AppPaths.h"
#include "platform/files/Files.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Text.h"
#include "platform/video/VideoPlayer.h"
#include "tests/common/CaseName.h"
#include "tests/common/StoreFixture.h"
#include "tests/common/TestHttpServer.h"
#include "tests/framework/publish/HouseAdFixture.h"
#include "tests/framework/publish/LoopbackDataManager.h"
#include "tests/framework/ui/StandardUiFixture.h"
#include "tests/platform/files/TempFolder.h"
#include "tests/platform/video/VideoFixture.h"

using namespace Engine;
using Quorvel::Standard::HouseAdManager;
using Quorvel::Standard::HouseAdNative;
using Quorvel::Standard::SaveDataManager;

namespace {

/// The shipped house-ad panel on a canvas, beside a house-ad manager that the
/// test gives its list, an opener that records, and an offline device.
class HouseAdPanel : public Testing::StandardUiFixture {
protected:
    // The component types are registered first because the templates created at the end are built
    // from them. The cache folder and the offline flag are also in place before any frame runs,
    // since the manager looks for its list in its first frame. The members below are already
    // constructed when this body starts.
    HouseAdPanel() {
        Quorvel::Standard::RegisterStandardServicesComponents();
        Quorvel::Standard::RegisterStandardPublishComponents();
        Quorvel::Standard::StandardArt::Register(context);
        AppPaths::SetCacheFolder(cache.Path());
        device.online = false;
        Create("Deployment");
        Create("HouseAdManager");
    }
    // The cache folder is a static setting, so it is reset for the next test in the process. This
    // body runs before the members are destroyed, so the setting is gone before the temporary
    // folder is.
    ~HouseAdPanel() override { AppPaths::SetCacheFolder({}); }

    // Throws instead of asserting: gtest's ASSERT macros return from the function without a value,
    // so they fit neither a constructor nor a function that returns a reference. The exception
    // names the template and fails the test that needed it.
    SceneObject& Create(const std::string& name, Transform* parent = nullptr) {
        Result<TemplateRef> loaded = library.Get(name);
        if (!loaded) throw std::runtime_error("the template " + name + " does not load: " + loaded.ErrorText());
        return scene.Instantiate(*loaded.Value()->Root(), parent);
    }

    // Each call makes a new panel under the canvas, so two calls give two independent panels. Call
    // it before Load, whose end action is what tells a panel that there is a list.
    HouseAdNative& Panel() {
        return *Create("HouseAdNative", &canvas.GetTransform()).GetComponent<HouseAdNative>();
    }

    /// The manager's first frame reads `list` from the local copy (the device
    /// is offline); then the panels are told, as a finished load tells them.
    void Load(const std::string& list) {
        // The file has to be there before the frame, because that frame is when the manager reads
        // it. A failed assertion returns only from this helper; the test body goes on and fails at
        // its own checks.
        ASSERT_TRUE(Files::WriteText(cache / "HouseAdNativeData.txt", list));
        Frame();
        ASSERT_TRUE(HouseAdManager::LoadedNativeData());
        HouseAdManager::LoadNativeDataEndAction().Invoke();
    }

    // An unset or destroyed object counts as not shown, and so does an active one under an
    // inactive parent.
    static bool Shown(const Ref<SceneObject>& object) { return object && object->ActiveInHierarchy(); }
    const std::vector<std::string>& Opened() const { return opener.Opened(); }

    ContentLibrary library{SINKHOLE_CONTENT_DIR};
    Testing::ContextStore store{context};
    // Each service is declared before the ProvidedService that hands it to the context. Members
    // are destroyed in reverse order, so the provider goes first and the context is not left with
    // a dead service.
    ManualClock clock{DateTime{2026, 7, 1, 12, 0}};
    ProvidedService<ClockSource> provideClock{context, clock};
    TempFolder cache;
    DeviceSettings device;
    ProvidedService<DeviceSettings> provideDevice{context, device};
    RecordingUrlOpener opener;
    ProvidedService<UrlOpener> provideOpener{context, opener};
    SceneObject& canvas = MakeCanvas();

    /// Runs frames (the decoder works on a thread of its own, in real time)
    /// while `panel`'s spinner shows, for at most `limit`.
    void WaitWhileSpinning(HouseAdNative& panel, std::chrono::seconds limit) {
        // Bounded by real time, because the decoder does not follow the scene's clock. With at
        // least 2 ms of sleep per frame, ten real seconds hold at most about 5000 frames, which is
        // some 83 seconds of scene time at 1/60 s each.
        const auto deadline = std::chrono::steady_clock::now() + limit;
        // Running out of time ends the loop silently, so the caller has to check afterwards that
        // the video really is prepared.
        while (Shown(panel.loadingImage) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Frame();
        }
    }
};

/// The panel with its videos on a server on this machine.
class HouseAdPanelServer : public HouseAdPanel {
protected:
    // Only the clips come from the server; the list still arrives through Load and the cache
    // folder.
    HouseAdPanelServer() { Testing::PlaceLoopbackDataManager(scene); }

    Testing::TestHttpServer server;
};

}  // namespace

TEST_F(HouseAdPanel, WithEveryAppInstalledTheWholePanelHides) {
    // HouseAdList(1, 1) lists one boosted app, b0, and one normal app, n0, so these two packages
    // cover the whole list and leave nothing to advertise.
    device.installedPackages = {"com.quorvel.b0", "com.quorvel.n0"};
    HouseAdNative& panel = Panel();
    Load(Testing::HouseAdList(1, 1));
    EXPECT_FALSE(panel.Object().ActiveSelf());
}

TEST_F(HouseAdPanel, BeforeTheListIsLoadedOnlyTheSpinnerShows) {
    HouseAdNative& panel = Panel();
    // The list is parsed directly, without the manager's frame or its end action. Entries
    // therefore exist while no load has finished, and Init has to keep the spinner up all the
    // same.
    HouseAdManager::ParseNativeData(Testing::HouseAdList(0, 1));
    panel.Init();
    EXPECT_TRUE(panel.Object().ActiveSelf());
    EXPECT_TRUE(Shown(panel.loadingImage));
    EXPECT_FALSE(Shown(panel.ad));
    EXPECT_FALSE(Shown(panel.noAd));
    EXPECT_FALSE(Shown(panel.commingSoonText));
}

TEST_F(HouseAdPanel, ALoadShowsTheAppAndCountsTheShowing) {
    HouseAdNative& panel = Panel();
    Load(Testing::HouseAdList(0, 2));
    EXPECT_TRUE(Shown(panel.ad));
    EXPECT_EQ(panel.gameName->GetText(), "Game n0");
    EXPECT_EQ(panel.storeLink, "https://play.google.com/store/apps/details?id=com.quorvel.n0");
    EXPECT_EQ(SaveDataManager::NativeShowNum(), 1);
    EXPECT_EQ(panel.contentsIndex, 0);
}

// An app gets three showings before the next one takes over, and the count is shared: the load
// uses up two of them, one per panel, and first.ShowAd() the third. The fourth showing moves the
// saved index from 0 to 1.
TEST_F(HouseAdPanel, WhenOnePanelRotatesTheOtherReloadsOnItsNextShowing) {
    HouseAdNative& first = Panel();
    HouseAdNative& second = Panel();
    Load(Testing::HouseAdList(0, 2));  // both show n0: counts 1 and 2
    EXPECT_EQ(second.gameName->GetText(), "Game n0");
    first.ShowAd();  // count 3
    first.ShowAd();  // rotates to n1
    EXPECT_EQ(first.gameName->GetText(), "Game n1");
    // A rotation is not pushed to other panels. The second one keeps its old app until its own
    // ShowAd compares its index, still 0, with the saved 1.
    EXPECT_EQ(second.gameName->GetText(), "Game n0");
    second.ShowAd();
    EXPECT_EQ(second.contentsIndex, 1);
    EXPECT_EQ(second.gameName->GetText(), "Game n1") << "its index no longer matched the saved one";
}

TEST_F(HouseAdPanel, ATapOpensTheStoreAndMarksTheApp) {
    HouseAdNative& panel = Panel();
    Load(Testing::HouseAdList(0, 1));
    panel.OnClickButton();
    EXPECT_EQ(Opened(), std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.quorvel.n0"});
    EXPECT_TRUE(SaveDataManager::NativeClicked());
}

TEST_F(HouseAdPanel, ATapWhileNoAdShowsDoesNothing) {
    HouseAdNative& panel = Panel();
    Load(Testing::HouseAdList(0, 1));
    // The store link of n0 is still set, so only the visible noAd object can be what stops the
    // tap.
    panel.noAd->SetActive(true);
    panel.OnClickButton();
    EXPECT_TRUE(Opened().empty());
    EXPECT_FALSE(SaveDataManager::NativeClicked());
}

TEST_F(HouseAdPanel, OnlyAnHttpStoreLinkIsOpened) {
    HouseAdNative& panel = Panel();
    // Three of these contain "http" somewhere other than at the start, so a check that merely
    // searched for the word would let them through. The empty link is refused in the same way and
    // logs its own warning, which makes four.
    for (const char* link : {"", "javascript:alert('http')", "file:///etc/passwd?http", "intent://x#Intent;scheme=http;end"}) {
        panel.storeLink = link;
        panel.OnClickButton();
    }
    EXPECT_TRUE(Opened().empty());
    EXPECT_FALSE(SaveDataManager::NativeClicked());
    EXPECT_EQ(log.Count(LogLevel::Warning, "is no http(s) address; nothing is opened"), 4);
}

TEST_F(HouseAdPanel, UntilTheVideoIsPreparedTheSpinnerStaysAndTheVideoWaitsOutsideThePanel) {
    HouseAdNative& panel = Panel();
    // Taken before Load, which moves the video out of the panel while it prepares.
    Transform& video = panel.video->GetTransform();
    Load(Testing::HouseAdList(0, 1));
    // One second of scene time. No clip was put into the cache, so the video cannot become
    // prepared and the wait goes on.
    Frames(60);
    EXPECT_TRUE(Shown(panel.loadingImage));
    EXPECT_EQ(video.Parent(), nullptr) << "out of the layout while it prepares";

    panel.Object().SetActive(false);
    EXPECT_EQ(video.Parent(), &panel.ad->GetTransform()) << "the stopped wait put the video back";
    // Moving between parents must not leave the video displaced or resized, so its position and
    // scale have to match the values the panel remembered.
    EXPECT_EQ(panel.video->GetComponent<RectTransform>()->AnchoredPosition(), panel.initVideoPos);
    EXPECT_EQ(video.LocalScale(), Vec3(panel.initVideoScale));
}

struct NextVideoCase {
    const char* name;
    const char* video;  ///< the second app's video field
};

class HouseAdPanelNextVideo : public HouseAdPanel, public ::testing::WithParamInterface<NextVideoCase> {};

TEST_P(HouseAdPanelNextVideo, AnAppWithoutAUsableVideoShowsNoneAndNotThePreviousAppsClip) {
    // Stored under the name that n0's video field gives, so the clip plays from the cache without
    // a download.
    Testing::WriteGreyClip(cache / "n0.mp4", {});
    HouseAdNative& panel = Panel();
    // Written out by hand because the second app's video field varies by case. Fields are
    // separated by tabs, and the first line carries the base address of the videos.
    Load("0\thttps://videos.example.com/house\nBOOST\nNORMAL\n"
         "0\tn0\t\t\t\tn0.mp4\tGame n0\tabout\n"
         "1\tn1\t\t\t\t" + std::string(GetParam().video) + "\tGame n1\tabout\n");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!panel.video->IsPrepared() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Frame();
    }
    // Without a prepared clip of n0 the checks below would prove nothing, since the player would
    // have been empty all along.
    ASSERT_TRUE(panel.video->IsPrepared());

    // Load made the first showing, so this call is the second.
    panel.ShowAd();
    panel.ShowAd();  // the third showing of n0: the next one moves on
    panel.ShowAd();
    // Half a second, enough for a wait left over from n0 to show itself by bringing the spinner or
    // the clip back.
    Frames(30);
    EXPECT_EQ(panel.gameName->GetText(), "Game n1");
    EXPECT_EQ(panel.video->Url(), "") << "the player holds no clip of n0";
    EXPECT_FALSE(panel.video->IsPrepared());
    EXPECT_FALSE(panel.video->Object().ActiveSelf()) << "no video shows";
    EXPECT_FALSE(Shown(panel.loadingImage)) << "nothing is being loaded";
    EXPECT_EQ(panel.video->GetTransform().Parent(), &panel.ad->GetTransform());
}

INSTANTIATE_TEST_SUITE_P(Videos, HouseAdPanelNextVideo,
                         ::testing::Values(NextVideoCase{"Empty", ""},
                                           NextVideoCase{"PlainHttpElsewhere", "http://cdn.example.com/n1.mp4"},
                                           NextVideoCase{"NoFileName", "../n1.mp4"}),
                         Testing::CaseName());

TEST_F(HouseAdPanel, ADestroyedPanelIsNoLongerToldOfLoadsAndTakesItsWaitingVideoAlong) {
    HouseAdNative& panel = Panel();
    // The panel registers when it is created, before any list is loaded.
    EXPECT_EQ(HouseAdManager::LoadNativeDataEndAction().Count(), 1u);
    Load(Testing::HouseAdList(0, 1));
    const Ref<VideoPlayer> video = panel.video;
    // The waiting video is at the top of the scene and no longer a child of the panel, so
    // destroying the panel's hierarchy alone would leave it behind.
    ASSERT_EQ(video->GetTransform().Parent(), nullptr);
    scene.DestroyImmediate(panel.Object());
    Frame();
    EXPECT_FALSE(video) << "no video is left behind at the top of the scene";
    EXPECT_EQ(HouseAdManager::LoadNativeDataEndAction().Count(), 0u);
    // A registration that had outlived the panel would be called here. The count staying at 1,
    // from the load above, shows that nothing answered.
    HouseAdManager::LoadNativeDataEndAction().Invoke();
    EXPECT_EQ(SaveDataManager::NativeShowNum(), 1);
}

TEST_F(HouseAdPanel, APreparedVideoGoesBackIntoThePanelAtRealSpeed) {
    Testing::WriteGreyClip(cache / "n0.mp4", {});
    HouseAdNative& panel = Panel();
    // A speed other than 1 is set beforehand, so the final check proves that the panel sets real
    // speed itself.
    panel.video->SetPlaybackSpeed(0.5f);
    Load(Testing::HouseAdList(0, 1));
    WaitWhileSpinning(panel, std::chrono::seconds(10));
    EXPECT_TRUE(panel.video->IsPrepared());
    EXPECT_FALSE(Shown(panel.loadingImage));
    EXPECT_EQ(panel.video->GetTransform().Parent(), &panel.ad->GetTransform());
    EXPECT_EQ(panel.video->GetComponent<RectTransform>()->AnchoredPosition(), panel.initVideoPos);
    EXPECT_EQ(panel.video->PlaybackSpeed(), 1.0f);
}

// A file that cannot be read gives an empty string, the same as an empty file.
std::string ReadBytes(const std::filesystem::path& file) {
    Result<std::string> read = Files::ReadText(file);
    return read ? read.Value() : std::string();
}

// The bytes are made by a plain function pointer, so only lambdas without captures fit.
struct BadClipCase {
    const char* name;
    /// The cached file, made from the served clip's bytes.
    std::string (*bytes)(const std::string& clip);
};

class HouseAdPanelBadClip : public HouseAdPanelServer, public ::testing::WithParamInterface<BadClipCase> {};

TEST_P(HouseAdPanelBadClip, IsDroppedOnceThePlayerRefusesItAndFetchedAgainAfterTheRetryPause) {
    // The good clip lives in a folder of its own, so dropping the cached file leaves the served
    // one alone.
    TempFolder served;
    const std::filesystem::path good = Testing::WriteGreyClip(served / "n0.mp4", {});
    server.ServeFile("/videos/n0.mp4", good, "video/mp4");
    const std::filesystem::path clip = cache / "n0.mp4";
    ASSERT_TRUE(Files::WriteText(clip, GetParam().bytes(ReadBytes(good))));
    HouseAdNative& panel = Panel();
    Load(Testing::HouseAdList(0, 1, server.Url("/videos")));
    // The player was given the cached path, so the bad file is tried before any download.
    ASSERT_EQ(panel.video->Url(), clip.string());
    // The player's thread refuses the file while no time passes in the scene.
    const auto refusedBy = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!panel.video->IsFailed() && std::chrono::steady_clock::now() < refusedBy) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // With a step of zero the panel's timers stand still however long the refusal takes, so
        // the half second below starts from a known point.
        Frame(0.0f);
    }
    ASSERT_TRUE(panel.video->IsFailed());

    Frames(30);  // half a second: the panel's next look at the player
    EXPECT_FALSE(Files::Exists(clip)) << "dropped long before the tries of a clip that only never prepares run out";
    EXPECT_EQ(server.Requests("/videos/n0.mp4"), 0) << "fetched again only after the retry pause";
    // This wait spans the retry pause, the download and the preparation of the new clip.
    WaitWhileSpinning(panel, std::chrono::seconds(20));
    EXPECT_TRUE(panel.video->IsPrepared());
    EXPECT_EQ(server.Requests("/videos/n0.mp4"), 1);
    EXPECT_EQ(ReadBytes(clip), ReadBytes(good));
    EXPECT_EQ(log.Count(LogLevel::Warning, "does not play; it is fetched again"), 1);
}

// Truncated keeps the first size / 2 bytes, so a clip of 1001 bytes would be cut to 500. The other
// two ignore the served bytes.
INSTANTIATE_TEST_SUITE_P(
    Clips, HouseAdPanelBadClip,
    ::testing::Values(BadClipCase{"Garbage", [](const std::string&) { return std::string("not a video at all"); }},
                      BadClipCase{"Empty", [](const std::string&) { return std::string(); }},
                      BadClipCase{"Truncated", [](const std::string& clip) { return clip.substr(0, clip.size() / 2); }}),
    Testing::CaseName());

TEST_F(HouseAdPanelServer, ANamedPipeInTheCacheIsNoClipAndIsReplacedByTheDownload) {
    const std::filesystem::path clip = cache / "n0.mp4";
    // Opening a named pipe for reading normally blocks until someone opens it for writing, and
    // nobody does here. A panel that took the pipe for a clip could hang on it.
    ASSERT_EQ(::mkfifo(clip.c_str(), 0600), 0);
    TempFolder served;
    server.ServeFile("/videos/n0.mp4", Testing::WriteGreyClip(served / "n0.mp4", {}), "video/mp4");
    HouseAdNative& panel = Panel();
    Load(Testing::HouseAdList(0, 1, server.Url("/videos")));
    WaitWhileSpinning(panel, std::chrono::seconds(20));
    EXPECT_TRUE(panel.video->IsPrepared());
    EXPECT_EQ(server.Requests("/videos/n0.mp4"), 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(clip)) << "the download took the pipe's place";
    panel.Object().SetActive(false);  // stops the player, which waits for no thread
    EXPECT_FALSE(panel.video->IsPlaying());
}

TEST_F(HouseAdPanelServer, ACachedClipThatNeverPreparesIsFetchedOnceMoreAndThenPlays) {
    const std::filesystem::path clip = cache / "n0.mp4";
    ASSERT_TRUE(Files::WriteText(clip, "not a video at all"));
    TempFolder served;
    server.ServeFile("/videos/n0.mp4", Testing::WriteGreyClip(served / "n0.mp4", {}), "video/mp4");
    HouseAdNative& panel = Panel();
    Load(Testing::HouseAdList(0, 1, server.Url("/videos")));

    // Unlike the refused-clip cases above, scene time runs from the start here, so the panel has
    // to get from the bad file to the good one within a single wait.
    WaitWhileSpinning(panel, std::chrono::seconds(20));
    EXPECT_TRUE(panel.video->IsPrepared());
    EXPECT_FALSE(Shown(panel.loadingImage));
    EXPECT_EQ(server.Requests("/videos/n0.mp4"), 1);
    EXPECT_EQ(std::filesystem::file_size(clip), std::filesystem::file_size(served / "n0.mp4")) << "the served clip is cached";
    // Ten seconds of scene time at 60 frames a second, so a retry timer that was still running
    // would show up as a second request.
    Frames(10 * 60);
    EXPECT_EQ(server.Requests("/videos/n0.mp4"), 1) << "a playing clip is not fetched again";
}
