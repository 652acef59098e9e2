#pragma once
// House ads: the maker's other apps, promoted inside the title. The manager
// fetches the tab-separated list of those apps (HouseAdSheet) from the maker's
// server, keeps a local copy in the cache folder that it refreshes only when
// the small version file announces newer data, and chooses the app that the
// native house-ad panels (HouseAdNative) show next. Each app is shown
// defaultShowNum times (clickedShowNum once tapped), then the next app not
// installed takes its place; while any app of the boost section is not
// installed only the boost section is shown. The place in the rotation lives
// in the saved keys "NativeIndex", "NativeShowNum" and "NativeClicked".
//
// Files on the server: PublishManager::Domain() + "/" +
// PublishManager::ControllerFolder() + "/" + the file name. The version file's
// first field holds the date of the current data ("yy.MM.dd" or
// "yy.MM.dd.HH"); the moment of the data last kept is saved at hour precision
// (SaveDataManager::LastUpdateHouseAdNative).
//
// Lifecycle: at the first frame a sound local copy is read at once (without
// notification), offline or not, so a network that answers nothing usable
// still leaves the copy's house ads; then the loading routine waits for the
// network, fetches the version file, and either reads the local copy (not
// older than the version) or fetches the data file, checks it, writes the copy
// and only then saves the moment. Each finished load runs
// LoadNativeDataEndAction. A version text that names no date, or data that is
// not a house-ad list (an error or portal page), is logged and the local copy
// is read in its place when there is one; nothing unsound is ever kept.
//
// The lists, flags and the load notification are the active engine context's
// (they outlive the manager, as statics would, and are cleared at each read).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/publish/HouseAdNativeData.h"
#include "platform/core/Clock.h"
#include "platform/core/Event.h"
#include "platform/core/Fields.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Routine.h"
#include "platform/core/SingletonComponent.h"

namespace Engine {
class EngineContext;
class RawImage;
class VideoPlayer;
}  // namespace Engine

namespace Quorvel::Standard {

class HouseAdManager final : public Engine::SingletonComponent<HouseAdManager> {
public:
    static constexpr std::string_view TypeName = "HouseAdManager";
    static void Describe(Engine::FieldList<HouseAdManager>& f);

    /// File name of the version file on the server.
    std::string nativeVersionTextFile;
    /// File name of the data file on the server, and of its local copy in the cache folder.
    std::string nativeDataTextFile;
    /// Showings of an app the user has not tapped.
    int defaultShowNum = 3;
    /// Showings of an app the user has tapped.
    int clickedShowNum = 6;

    /// The live instance of the active context, or nullptr.
    [[nodiscard]] static HouseAdManager* instance() { return Instance(); }

    /// Base address of the video folder, from the data file's header.
    [[nodiscard]] static const std::string& NativeVideoFolderUrl();
    /// The boost / normal section has an app that is not installed.
    [[nodiscard]] static bool HaveToShowNativeBoost();
    [[nodiscard]] static bool HaveToShowNativeNormal();
    [[nodiscard]] static const std::vector<HouseAdNativeData>& NativeBoostDatas();
    [[nodiscard]] static const std::vector<HouseAdNativeData>& NativeNormalDatas();
    /// A list has been read (from the local copy or the network).
    [[nodiscard]] static bool LoadedNativeData();
    /// Run after each load of the loading routine; panels add their Init here
    /// (and remove it when they go). An empty event without an active context.
    [[nodiscard]] static Engine::Event<>& LoadNativeDataEndAction();
    /// The same event of `context`.
    [[nodiscard]] static Engine::Event<>& LoadNativeDataEndAction(Engine::EngineContext& context);
    /// Removes a listener from `context`'s event; nothing when the context no
    /// longer holds house-ad state (it is being torn down).
    static void RemoveLoadNativeDataEndListener(const Engine::EngineContext& context, Engine::ListenerId id);

    /// Picks the app to show and starts loading its video into `video` (which
    /// may be null: nothing is loaded). `image` is not used. When an app is
    /// loaded, `storeLink`, `gameName` and `contents` receive its values and
    /// `haveToLoad` becomes false; with `haveToLoad` false and the current app
    /// still due, the index comes back at once and nothing changes. Returns
    /// the app's index in the section shown; 0, touching nothing, when that
    /// section is empty or there is no instance.
    static int LoadNativeData(Engine::VideoPlayer* video, Engine::RawImage* image, std::string& storeLink,
                              std::string& gameName, std::string& contents, bool& haveToLoad);

    /// True when the app LoadNativeData last loaded into `video` has a video
    /// (being fetched or set); false when it has none, or none the downloads
    /// may fetch, and the player was left without a clip.
    [[nodiscard]] static bool HasNativeVideo(const Engine::VideoPlayer& video);
    /// True when `video` plays the cache file of the video LoadNativeData last
    /// started into it (its download has finished).
    [[nodiscard]] static bool IsNativeVideoSet(const Engine::VideoPlayer& video);
    /// The video `video` was last given by LoadNativeData: its cache file is
    /// deleted and, after DataManager::RetryPause, fetched again. False
    /// (logged) when the manager started no video into that player.
    static bool ReloadNativeVideo(Engine::VideoPlayer& video);

    /// Reads a house-ad list into the context's lists and flags, replacing what
    /// they held. Does not set LoadedNativeData.
    static void ParseNativeData(std::string_view text);
    /// Takes `text` as a finished load does: parses it, sets LoadedNativeData
    /// and runs LoadNativeDataEndAction. For lists that come from elsewhere
    /// than the server (a sample, a test); the caller has checked the text.
    static void ReadNativeData(std::string_view text);

    /// Where an app's video comes from and where it is cached.
    struct VideoSource {
        std::string address;
        std::filesystem::path cachePath;
    };
    /// The source of `app`'s video: a plain http(s) address as it stands,
    /// cached under its last path segment; otherwise a file name in the video
    /// folder, percent-encoded in the address and cached under its own name.
    /// Empty (logged) for a name that mentions http without being a web
    /// address, an empty name, a list without an http(s) video folder, a
    /// cache name that is no safe file name (it would leave the cache folder),
    /// and an address the downloads refuse (DataManager::AddressProblem;
    /// logged once per address).
    [[nodiscard]] static std::optional<VideoSource> NativeVideoSource(const HouseAdNativeData& app);

    /// The address of a file in the server's house-ad folder.
    [[nodiscard]] static std::string ServerAddress(std::string_view fileName);
    /// Where the local copy of the data file is kept.
    [[nodiscard]] std::filesystem::path LocalCopyPath() const;

    /// Takes the instance's place (see SingletonComponent).
    void Awake() override;
    /// Reads the local copy (silently), then starts LoadNativeDataRoutine;
    /// without both file names only ReadNativeData gives house ads (logged).
    void Start() override;

    /// The network load, once per run (see above).
    Engine::Routine LoadNativeDataRoutine();

private:
    /// A video the manager started into a player: where it is cached and where it comes from.
    struct VideoLoad {
        Engine::Ref<Engine::VideoPlayer> video;
        VideoSource source;
        Engine::RoutineHandle routine;
    };

    /// Starts loading `app`'s video into `video`, or leaves `video` without a
    /// clip when the app has no video it may fetch.
    void LoadVideo(const HouseAdNativeData& app, Engine::VideoPlayer& video);
    /// Starts the cached video routine of `source` into `video` (after the
    /// retry pause when `pauseFirst`), in place of any load into it before.
    void StartVideoLoad(const VideoSource& source, Engine::VideoPlayer& video, bool pauseFirst);
    /// Stops and drops the load into `video` (and those of players that are gone).
    void ForgetVideoLoad(const Engine::VideoPlayer& video);
    /// Waits DataManager::RetryPause, then starts the cached video routine in its own place.
    Engine::Routine LoadAfterPauseRoutine(VideoSource source, Engine::Ref<Engine::VideoPlayer> video);
    /// The local copy's text when it exists and holds a sound list; empty otherwise (logged).
    [[nodiscard]] std::string ReadLocalCopy() const;
    /// Reads the local copy in place of the network's answer, and notifies; nothing without one.
    void FallBackToLocalCopy();

    /// The videos started into each player, so that a broken cache file can be fetched again.
    std::vector<VideoLoad> videoLoads;
};

}  // namespace Quorvel::Standard
