/*
 * Covers how the house-ad list gets in from the local copy and how an app's video field becomes an
 * address and a cache path. The device is offline throughout, so nothing here needs a server.
 * Loading tests write a copy, place a manager and step a frame; the others hand a list straight to
 * ParseNativeData. Results are read back through the manager's static accessors, which show the
 * state of the fixture's context.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "framework/publish/HouseAdManager.h"
#include "tests/common/CaseName.h"
#include "tests/framework/publish/HouseAdFixture.h"

using namespace Engine;
using Quorvel::Standard::HouseAdManager;
using Quorvel::Standard::HouseAdNativeData;

namespace {

class HouseAdLoading : public Testing::HouseAdFixture {
protected:
    int Notified() const { return notified; }
    // Has to run before the frames that load, since a notification sent earlier would not be
    // counted.
    void CountNotifications() {
        HouseAdManager::LoadNativeDataEndAction().Add([this] { ++notified; }, nullptr);
    }

private:
    int notified = 0;
};

struct SourceCase {
    const char* name;
    const char* video;
    const char* address;  // nullptr: no video is loaded
    // Expected directly inside the cache folder; not looked at when address is nullptr.
    const char* cacheName;
};
// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the fixture's own.
class HouseAdVideoSources : public Testing::HouseAdFixture, public ::testing::WithParamInterface<SourceCase> {};

}  // namespace

// Placing the manager reads nothing yet; the copy is read in the first frame, hence the false
// before Frame and the true after it.
TEST_F(HouseAdLoading, AnOfflineStartReadsTheLocalCopyWithoutNotifying) {
    WriteLocalCopy(Testing::HouseAdList(1, 2));
    CountNotifications();
    PlaceManager();
    EXPECT_FALSE(HouseAdManager::LoadedNativeData());
    Frame();
    EXPECT_TRUE(HouseAdManager::LoadedNativeData());
    EXPECT_EQ(HouseAdManager::NativeBoostDatas().size(), 1u);
    EXPECT_EQ(HouseAdManager::NativeNormalDatas().size(), 2u);
    EXPECT_EQ(HouseAdManager::NativeVideoFolderUrl(), "https://videos.example.com/house");
    EXPECT_EQ(Notified(), 0);
}

// b0 is installed between the two reads. The second read must therefore leave one boost app, not
// two, and turn the boost flag off, because its only boost app is now on the device.
TEST_F(HouseAdLoading, ReadingTheListAgainReplacesWhatWasRead) {
    WriteLocalCopy(Testing::HouseAdList(1, 2));
    PlaceManager();
    Frame();
    device.installedPackages = {"com.quorvel.b0"};
    HouseAdManager::ParseNativeData(Testing::HouseAdList(1, 2));
    EXPECT_EQ(HouseAdManager::NativeBoostDatas().size(), 1u) << "never twice";
    EXPECT_EQ(HouseAdManager::NativeNormalDatas().size(), 2u);
    EXPECT_FALSE(HouseAdManager::HaveToShowNativeBoost()) << "the flags are the new read's";

    // A header with no apps empties the lists instead of leaving the previous apps in place.
    HouseAdManager::ParseNativeData("0\thttps://v.example.com\nB\n");
    EXPECT_TRUE(HouseAdManager::NativeBoostDatas().empty());
    EXPECT_FALSE(HouseAdManager::HaveToShowNativeNormal());
}

// The HTML stands for the sign-in page of a public network saved as if it were the list. It fails
// on the header, so the state stays "not loaded".
TEST_F(HouseAdLoading, AnOfflineStartIgnoresALocalCopyThatIsNoList) {
    WriteLocalCopy("<html><body>Sign in to the network</body></html>");
    PlaceManager();
    Frame();
    EXPECT_FALSE(HouseAdManager::LoadedNativeData());
    EXPECT_EQ(log.Count(LogLevel::Warning, "is no house-ad list (its header names no http(s) video folder"), 1);
}

TEST_F(HouseAdLoading, ALocalCopyThatIsANamedPipeIsNotRead) {
    ASSERT_EQ(::mkfifo((cache / DataFile).c_str(), 0600), 0);  // reading it would wait for a writer for ever
    PlaceManager();
    Frame();
    EXPECT_FALSE(HouseAdManager::LoadedNativeData());
    // A missing copy would leave the list unloaded as well, so this warning is what shows that the
    // pipe was seen and turned down.
    EXPECT_EQ(log.Count(LogLevel::Warning, "is no regular file; it is not read"), 1);
}

// With neither a copy nor a connection the routine keeps waiting over many frames and logs no
// error, as being offline is a normal state.
TEST_F(HouseAdLoading, OfflineTheRoutineWaitsForTheNetwork) {
    PlaceManager();
    Frames(180);
    EXPECT_FALSE(HouseAdManager::LoadedNativeData());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(HouseAdLoading, ASecondManagerDeactivatesItself) {
    HouseAdManager& first = PlaceManager();
    HouseAdManager& second = PlaceManager();
    EXPECT_EQ(HouseAdManager::instance(), &first);
    EXPECT_FALSE(second.Object().ActiveSelf());
}

// ServerAddress is called before a manager exists: it depends on the deployment settings, not on
// the component.
TEST_F(HouseAdLoading, TheServerAddressesAreTheDeploymentsHouseAdFolder) {
    EXPECT_EQ(HouseAdManager::ServerAddress("HouseAdVersion.txt"), "https://www.quorvel.com/controller/HouseAdVersion.txt");
    EXPECT_EQ(PlaceManager().LocalCopyPath(), cache / DataFile);
}

// The name is refused while the template loads, before a component exists that could write to it.
// Joined to the cache folder, "../store.db" would name a file beside that folder.
TEST_F(HouseAdLoading, FileNamesThatLeaveTheCacheFolderAreRefusedInContent) {
    Result<TemplateRef> loaded = LoadTemplate(
        Json::parse(R"({"name": "H", "components": [{"type": "HouseAdManager", "nativeDataTextFile": "../store.db"}]})"), "H",
        "framework/H.json");
    ASSERT_FALSE(loaded);
    EXPECT_NE(loaded.ErrorText().find("field 'nativeDataTextFile': '../store.db' is no plain file name"), std::string::npos)
        << loaded.ErrorText();
}

TEST_P(HouseAdVideoSources, OnlyPlainNamesAndWebAddressesAreFetched) {
    const SourceCase& c = GetParam();
    PlaceManager();
    HouseAdManager::ParseNativeData(Testing::HouseAdList(0, 1));
    HouseAdNativeData app;
    app.androidPackageName = "com.quorvel.n0";
    app.videoFileName = c.video;
    const std::optional<HouseAdManager::VideoSource> source = HouseAdManager::NativeVideoSource(app);
    if (!c.address) {
        // The message is evaluated only when the check fails, which is when source holds a value
        // to read.
        EXPECT_FALSE(source) << source->address;
        EXPECT_EQ(log.Count(LogLevel::Warning, "no video is loaded"), 1);
        return;
    }
    ASSERT_TRUE(source);
    EXPECT_EQ(source->address, c.address);
    EXPECT_EQ(source->cachePath, cache / c.cacheName);
}

// FileScheme and Intent mention http without being web addresses. The loopback address is refused
// too, because no DataManager that allows plain http is placed here.
INSTANTIATE_TEST_SUITE_P(
    Videos, HouseAdVideoSources,
    ::testing::Values(
        SourceCase{"FileInTheVideoFolder", "promo.mp4", "https://videos.example.com/house/promo.mp4", "promo.mp4"},
        SourceCase{"FullAddress", "https://cdn.example.com/v/tumble.mp4", "https://cdn.example.com/v/tumble.mp4", "tumble.mp4"},
        SourceCase{"UpperCaseScheme", "HTTPS://cdn.example.com/v/Tumble.mp4", "HTTPS://cdn.example.com/v/Tumble.mp4", "Tumble.mp4"},
        SourceCase{"PathTraversal", "../../.config/autostart/x.desktop", nullptr, ""},
        SourceCase{"HiddenFile", ".bashrc", nullptr, ""},
        SourceCase{"Javascript", "javascript:fetch('http')", nullptr, ""},
        SourceCase{"FileScheme", "file:///etc/passwd?http", nullptr, ""},
        SourceCase{"Intent", "intent://v#Intent;scheme=http;end", nullptr, ""},
        SourceCase{"SlashInTheName", "clips/promo.mp4", nullptr, ""},
        SourceCase{"PlainHttpElsewhere", "http://cdn.example.com/v/tumble.mp4", nullptr, ""},
        SourceCase{"PlainHttpHereNotAllowed", "http://127.0.0.1:8080/v/tumble.mp4", nullptr, ""}),
    Testing::CaseName());

// The list itself is accepted with a plain http folder; the refusal comes when a video is asked
// for. Three rounds over two apps make six requests but one warning per app, so a panel that keeps
// asking does not flood the log.
TEST_F(HouseAdLoading, AVideoFolderTheDownloadsRefuseIsRefusedOnceWithALogLine) {
    PlaceManager();
    HouseAdManager::ParseNativeData(Testing::HouseAdList(0, 2, "http://videos.example.com/house"));
    for (int round = 0; round < 3; ++round) {
        for (const HouseAdNativeData& app : HouseAdManager::NativeNormalDatas()) {
            EXPECT_FALSE(HouseAdManager::NativeVideoSource(app)) << app.videoFileName;
        }
    }
    EXPECT_EQ(log.Count(LogLevel::Warning, "'http://videos.example.com/house/n0.mp4' of com.quorvel.n0 is refused (plain http"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "'http://videos.example.com/house/n1.mp4' of com.quorvel.n1 is refused (plain http"), 1);
}
