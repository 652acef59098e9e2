/*
 * Fetches the list of house ads, keeps a local copy of it, and rotates through its apps while
 * loading their videos into players. The lists and flags belong to the active engine context; the
 * rotation's index, show count and clicked mark are kept by SaveDataManager. Start reads the local
 * copy, then a routine compares the announced date with the saved one and downloads the list when
 * needed. LoadNativeData picks an app, and LoadVideo and StartVideoLoad record its load in
 * videoLoads, which the reload and the video queries search by player.
 */
#include "framework/publish/HouseAdManager.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <set>

#include "framework/data/CacheFiles.h"
#include "framework/data/DataManager.h"
#include "framework/publish/HouseAdLinks.h"
#include "framework/publish/HouseAdSheet.h"
#include "framework/publish/PublishManager.h"
#include "framework/services/DeviceManager.h"
#include "framework/services/SaveDataManager.h"
#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "platform/device/UrlAdmission.h"
#include "platform/files/AppPaths.h"
#include "platform/files/Files.h"
#include "platform/video/VideoPlayer.h"

namespace Quorvel::Standard {

using namespace Engine;

namespace {

/// The house-ad state of one engine context: what the maker's titles hold in statics.
struct HouseAdState {
    std::string nativeVideoFolderUrl;
    bool haveToShowNativeBoost = false;
    bool haveToShowNativeNormal = false;
    std::vector<HouseAdNativeData> nativeBoostDatas;
    std::vector<HouseAdNativeData> nativeNormalDatas;
    // Set once a list has been read, from the local copy or the server; a later list replaces the
    // contents and leaves this true.
    bool loadedNativeData = false;
    /// The date the version file announced.
    DateTime nativeUpdateDate;
    Event<> loadNativeDataEndAction;
    bool reportedNoInstance = false;
    /// Video addresses the downloads refuse, each logged once.
    std::set<std::string> refusedVideoAddresses;
};

/// The active context's state, created on first use; nullptr with no active context.
HouseAdState* State() {
    EngineContext* context = EngineContext::Active();
    return context ? &context->Ensure<HouseAdState>() : nullptr;
}

/// What is read when no context is active: nothing loaded, nothing to show.
const HouseAdState& StateOrEmpty() {
    // A static object, because the accessors return references into it that must outlive the call.
    static const HouseAdState empty;
    const HouseAdState* state = State();
    return state ? *state : empty;
}

// False for an empty list, so a list without apps never asks to be shown.
bool AnyNotInstalled(const std::vector<HouseAdNativeData>& apps) {
    return std::any_of(apps.begin(), apps.end(), [](const HouseAdNativeData& app) { return !app.installed; });
}

/// A name fit for a log line (remote text may hold anything).
std::string Shown(std::string_view text) { return PrintableUrl(text); }

}  // namespace

void HouseAdManager::Describe(FieldList<HouseAdManager>& f) {
    // An empty result means the name is accepted. An empty name passes too: Start then fetches
    // nothing.
    const auto fileName = [](const std::string& name) -> std::string {
        if (name.empty() || CacheFiles::SafeName(name) == name) return {};
        return "'" + Shown(name) + "' is no plain file name (letters, digits, '.', '_' and '-', not starting with '.')";
    };
    f.Field("nativeVersionTextFile", &HouseAdManager::nativeVersionTextFile).Check(fileName);
    f.Field("nativeDataTextFile", &HouseAdManager::nativeDataTextFile).Check(fileName);
    f.Field("defaultShowNum", &HouseAdManager::defaultShowNum, 3).Range(1, 1000);
    f.Field("clickedShowNum", &HouseAdManager::clickedShowNum, 6).Range(1, 1000);
}

// These accessors return references into the context's state, whose contents change when
// ParseNativeData takes in a new list; copy what must outlast that.
const std::string& HouseAdManager::NativeVideoFolderUrl() { return StateOrEmpty().nativeVideoFolderUrl; }
bool HouseAdManager::HaveToShowNativeBoost() { return StateOrEmpty().haveToShowNativeBoost; }
bool HouseAdManager::HaveToShowNativeNormal() { return StateOrEmpty().haveToShowNativeNormal; }
const std::vector<HouseAdNativeData>& HouseAdManager::NativeBoostDatas() { return StateOrEmpty().nativeBoostDatas; }
const std::vector<HouseAdNativeData>& HouseAdManager::NativeNormalDatas() { return StateOrEmpty().nativeNormalDatas; }
bool HouseAdManager::LoadedNativeData() { return StateOrEmpty().loadedNativeData; }

Event<>& HouseAdManager::LoadNativeDataEndAction() {
    if (HouseAdState* state = State()) return state->loadNativeDataEndAction;
    Log::Error("HouseAdManager::LoadNativeDataEndAction: no engine context is active; a listener added now is never run");
    static Event<> detached;
    // Cleared on each call, so listeners added with no context active do not pile up in the shared
    // object.
    detached.Clear();
    return detached;
}

Event<>& HouseAdManager::LoadNativeDataEndAction(EngineContext& context) {
    return context.Ensure<HouseAdState>().loadNativeDataEndAction;
}

void HouseAdManager::RemoveLoadNativeDataEndListener(const EngineContext& context, ListenerId id) {
    // Find, unlike Ensure, creates no state, so removing a listener from a context that never had
    // house ads changes nothing.
    if (HouseAdState* state = context.Find<HouseAdState>()) state->loadNativeDataEndAction.Remove(id);
}

std::string HouseAdManager::ServerAddress(std::string_view fileName) {
    return PublishManager::Domain() + "/" + PublishManager::ControllerFolder() + "/" + std::string(fileName);
}

// With an empty nativeDataTextFile this names no file in the cache folder, so ReadLocalCopy tests
// the name before it uses the path.
std::filesystem::path HouseAdManager::LocalCopyPath() const { return AppPaths::CacheFolder() / nativeDataTextFile; }

void HouseAdManager::Awake() {
    SingletonComponent::Awake();
    // A second copy of the manager stops here and leaves the state to the one that holds the
    // instance.
    if (Instance() != this) return;
    State();  // the lists exist, empty, from the manager's creation
}

void HouseAdManager::Start() {
    // Read whatever the network says: a network that is reported but delivers
    // nothing (a log-in portal, a server that is down) keeps the downloads
    // retrying for as long as the run lasts, and the copy's house ads show meanwhile.
    if (const std::string copy = ReadLocalCopy(); !copy.empty()) {
        // ParseNativeData rather than ReadNativeData: the end listeners are not run for this early
        // read. They run when LoadNativeDataRoutine settles on a list, which may be this same copy
        // read again.
        ParseNativeData(copy);
        State()->loadedNativeData = true;
    }
    if (nativeVersionTextFile.empty() || nativeDataTextFile.empty()) {
        Log::Info("HouseAdManager on '", Object().Path(), "' names no version or data file; nothing is fetched");
        return;
    }
    StartRoutine(LoadNativeDataRoutine());
}

void HouseAdManager::ParseNativeData(std::string_view text) {
    HouseAdState* state = State();
    if (!state) {
        Log::Error("HouseAdManager::ParseNativeData: no engine context is active; the list is not read");
        return;
    }
    // Whether a package is installed is asked through this callback while the list is parsed. The
    // haveToShow flags below are worked out from those answers, so an app installed later changes
    // them at the next parse.
    HouseAdSheet sheet = HouseAdSheet::Parse(text, PublishManager::AndroidStorePrefix(), [](std::string_view package) {
        return DeviceManager::IsPackageInstalled(package);
    });
    state->nativeVideoFolderUrl = std::move(sheet.videoFolderUrl);
    state->nativeBoostDatas = std::move(sheet.boost);
    state->nativeNormalDatas = std::move(sheet.normal);
    // The boost flag also decides which list LoadNativeData uses: one boost app not yet installed
    // is enough to put the boost list before the normal one.
    state->haveToShowNativeBoost = AnyNotInstalled(state->nativeBoostDatas);
    state->haveToShowNativeNormal = AnyNotInstalled(state->nativeNormalDatas);
}

// Takes in a list and announces it. The loaded flag is set before the event, so a listener that
// asks LoadedNativeData gets true and finds the new lists in place.
void HouseAdManager::ReadNativeData(std::string_view text) {
    ParseNativeData(text);
    HouseAdState* state = State();
    if (!state) return;
    state->loadedNativeData = true;
    state->loadNativeDataEndAction.Invoke();
}

// Returns the copy's text, or an empty string when there is no usable copy; callers need no other
// test. Each reason but a missing file or name is logged.
std::string HouseAdManager::ReadLocalCopy() const {
    const std::filesystem::path path = LocalCopyPath();
    if (nativeDataTextFile.empty() || !Files::Exists(path)) return {};
    if (!CacheFiles::IsCached(path.string())) {
        // A named pipe or a device would block the read, or never end it.
        Log::Warning("HouseAdManager: the local copy '", path.string(), "' is no regular file; it is not read");
        return {};
    }
    Result<std::string> read = Files::ReadText(path);
    if (!read) {
        Log::Error("HouseAdManager: the local copy of the house-ad list cannot be read: ", read.ErrorText());
        return {};
    }
    // The copy passes the same check as a downloaded list, so a damaged file is turned away before
    // it can replace the lists in memory.
    if (const std::string problem = HouseAdSheet::Problem(read.Value()); !problem.empty()) {
        Log::Warning("HouseAdManager: the local copy '", path.string(), "' is no house-ad list (", problem,
                     "); it is not used");
        return {};
    }
    return std::move(read.Value());
}

// Used when the server's answer is unusable. Without a usable copy it does nothing, and the end
// listeners are not run.
void HouseAdManager::FallBackToLocalCopy() {
    if (const std::string copy = ReadLocalCopy(); !copy.empty()) {
        Log::Info("HouseAdManager: the house ads come from the local copy");
        ReadNativeData(copy);
    }
}

// Waits for a network, fetches the version file, and then either reads the local copy or downloads
// the list. The order matters: the saved date may only move forward once the list it stands for is
// on disk.
Routine HouseAdManager::LoadNativeDataRoutine() {
    while (!DeviceManager::InternetEnabled()) co_await WaitForSecondsRealtime(1.0f);

    // Shared with the download routine, which fills it; the text is read here after the co_await
    // returns.
    auto buffer = std::make_shared<std::string>();
    co_await DataManager::LoadWebTextRoutine(buffer, ServerAddress(nativeVersionTextFile));
    const std::optional<DateTime> announced = DataManager::GetDateTime(*buffer);
    if (!announced) {
        // At most the first 40 characters are quoted, and through Shown, since a server may answer
        // with a whole page of anything.
        Log::Error("HouseAdManager: the version file '", nativeVersionTextFile, "' names no date \"yy.MM.dd\" or \"yy.MM.dd.HH\"",
                   " (it begins '", Shown(std::string_view(*buffer).substr(0, 40)), "')");
        FallBackToLocalCopy();
        co_return;
    }
    State()->nativeUpdateDate = *announced;
    // Emptied so that the version text cannot be taken for the list that is loaded into the same
    // buffer next.
    buffer->clear();

    // Equal dates count as up to date. If the copy is missing or unusable, control falls through
    // to the download even though the saved date is current.
    if (SaveDataManager::LastUpdateHouseAdNative() >= *announced) {
        if (std::string copy = ReadLocalCopy(); !copy.empty()) {
            ReadNativeData(copy);
            co_return;
        }
    }

    co_await DataManager::LoadWebTextRoutine(buffer, ServerAddress(nativeDataTextFile));
    // Checked before writing, so an error page sent in place of the list does not overwrite a good
    // local copy.
    if (const std::string problem = HouseAdSheet::Problem(*buffer); !problem.empty()) {
        Log::Error("HouseAdManager: the data file '", nativeDataTextFile, "' is no house-ad list (", problem,
                   "); it is neither kept nor read");
        FallBackToLocalCopy();
        co_return;
    }
    const std::filesystem::path path = LocalCopyPath();
    Result<void> written = DataManager::FindAndCreateFolder(path.string())
                               ? Files::WriteText(path, *buffer)
                               : Result<void>(Error{"its folder cannot be created"});
    // The date is saved only after the file is written. Saved after a failed write, it would make
    // the next run take an older copy for the current list. The downloaded text is still used for
    // this run.
    if (written) SaveDataManager::UpdateLastHouseAdNativeDate(*announced);
    else Log::Error("HouseAdManager: the house-ad list is not kept (", written.ErrorText(), "); it is fetched again next time");
    ReadNativeData(*buffer);
}

// Returns the index of the app to show. When haveToLoad comes in false and the current app may
// stay, the strings and the video are left alone; otherwise they are filled and haveToLoad is set
// to false. The returns of 0 for no manager, no context or an empty list change no argument, so 0
// alone does not prove that an app was chosen.
int HouseAdManager::LoadNativeData(VideoPlayer* video, RawImage*, std::string& storeLink, std::string& gameName,
                                   std::string& contents, bool& haveToLoad) {
    HouseAdManager* manager = instance();
    HouseAdState* state = State();
    if (!manager || !state) {
        // The flag limits this warning to one per context, as the call may be repeated while no
        // manager exists.
        if (state && !state->reportedNoInstance) {
            state->reportedNoInstance = true;
            Log::Warning("HouseAdManager::LoadNativeData ignored: no HouseAdManager in the active engine context");
        }
        return 0;
    }
    const std::vector<HouseAdNativeData>& apps =
        state->haveToShowNativeBoost ? state->nativeBoostDatas : state->nativeNormalDatas;
    if (apps.empty()) return 0;
    const int count = static_cast<int>(apps.size());

    int index = SaveDataManager::NativeIndex();
    int showNum = SaveDataManager::NativeShowNum();
    bool clicked = SaveDataManager::NativeClicked();
    // The saved index can outlive its list: an index of 4 saved for five apps lies outside a new
    // list of three. The count and clicked mark belonged to the old app, so they are reset with
    // it.
    if (index < 0 || index >= count) {
        Log::Warning("HouseAdManager: the saved house-ad index ", index, " lies outside the ", count,
                     " apps shown; the rotation starts again at the first");
        index = 0;
        showNum = 0;
        clicked = false;
        SaveDataManager::SetNativeIndex(index);
        SaveDataManager::SetNativeShowNum(showNum);
        SaveDataManager::SetNativeClicked(clicked);
        // The app at index 0 may differ from what the caller shows, so its texts and video must be
        // loaded even if the index then stays.
        haveToLoad = true;
    }

    // A click lets the app stay for clickedShowNum showings instead of defaultShowNum. The show
    // count is read or reset here, not raised.
    const int limit = clicked ? manager->clickedShowNum : manager->defaultShowNum;
    if (showNum < limit && !apps[static_cast<std::size_t>(index)].installed) {
        if (!haveToLoad) return index;
    } else {
        SaveDataManager::SetNativeShowNum(0);
        SaveDataManager::SetNativeClicked(false);
        int next = index;
        // Looks for the next app not installed, wrapping at the end. With three apps, index 2 and
        // app 0 installed, next goes 0, then 1, and 1 is taken. The last step comes back to the
        // current app, so it stays if it is the sole candidate; if all are installed, the index
        // does not change.
        for (int step = 0; step < count; ++step) {
            next = (next + 1) % count;
            if (!apps[static_cast<std::size_t>(next)].installed) {
                index = next;
                break;
            }
        }
        SaveDataManager::SetNativeIndex(index);
        haveToLoad = true;
    }

    // A copy, so the strings handed out below do not depend on the list staying unchanged while
    // the video load starts.
    const HouseAdNativeData app = apps[static_cast<std::size_t>(index)];
    if (video) manager->LoadVideo(app, *video);
    storeLink = app.androidStoreLink;
    gameName = app.gameName;
    contents = app.contents;
    haveToLoad = false;
    return index;
}

std::optional<HouseAdManager::VideoSource> HouseAdManager::NativeVideoSource(const HouseAdNativeData& app) {
    const std::string& name = app.videoFileName;
    std::string address;
    std::string cacheName;
    if (HouseAdLinks::IsWebAddress(name)) {
        address = name;
        cacheName = DataManager::GetFileNameFromUrl(name);
    } else if (name.empty()) {
        Log::Info("HouseAdManager: ", app.androidPackageName, " has no video");
        // An app without a video is normal, so this is logged as information; the other refusals
        // are warnings.
        return std::nullopt;
    } else if (HouseAdLinks::MentionsHttp(name)) {
        Log::Warning("HouseAdManager: the video '", Shown(name), "' of ", app.androidPackageName,
                     " is neither a file name nor an http(s) address; no video is loaded");
        return std::nullopt;
    } else if (!HouseAdLinks::IsWebAddress(NativeVideoFolderUrl())) {
        Log::Warning("HouseAdManager: the list names no http(s) video folder, so the video '", Shown(name), "' of ",
                     app.androidPackageName, " is not loaded");
        return std::nullopt;
    } else {
        address = NativeVideoFolderUrl() + "/" + HouseAdLinks::EncodePathSegment(name);
        cacheName = name;
    }
    // Only a plain file name is taken as it stands: anything else ("..", "/",
    // a leading ".") could point outside the cache folder.
    if (CacheFiles::SafeName(cacheName) != cacheName) {
        Log::Warning("HouseAdManager: the video '", Shown(name), "' of ", app.androidPackageName,
                     " gives no file name fit for the cache; no video is loaded");
        return std::nullopt;
    }
    // The downloads' own rule (plain http only to this machine, and only when
    // allowed): an address they would refuse is refused here, once, rather
    // than fetched and refused again every second.
    if (const std::string problem = DataManager::AddressProblem(address); !problem.empty()) {
        HouseAdState* state = State();
        // insert reports true the first time an address is added, so each refused address is
        // logged once per context. With no context there is nowhere to remember it, and it is
        // logged each time.
        if (!state || state->refusedVideoAddresses.insert(address).second) {
            Log::Warning("HouseAdManager: the video address '", Shown(address), "' of ", app.androidPackageName,
                         " is refused (", problem, "); no video is loaded");
        }
        return std::nullopt;
    }
    return VideoSource{address, AppPaths::CacheFolder() / cacheName};
}

// The player is cleared unless it already holds this app's cache file, so showing the same app
// again need not blank it. An app without a source also ends the player's earlier load, which
// could otherwise still deliver the old clip.
void HouseAdManager::LoadVideo(const HouseAdNativeData& app, VideoPlayer& video) {
    const std::optional<VideoSource> source = NativeVideoSource(app);
    // The clip of the app shown before is never left under this app's name:
    // without a video of its own the player is left with none, and with one
    // it holds nothing until that one is there.
    if (!source || video.Url() != source->cachePath.string()) video.SetUrl({});
    if (source) StartVideoLoad(*source, video, false);
    else ForgetVideoLoad(video);
}

void HouseAdManager::ForgetVideoLoad(const VideoPlayer& video) {
    // Also drops entries whose player no longer exists, so the list does not grow with destroyed
    // players. Each routine is stopped before its entry goes, since the entry holds the handle
    // kept for it.
    std::erase_if(videoLoads, [&](const VideoLoad& load) {
        if (load.video && load.video != &video) return false;
        StopRoutine(load.routine);
        return true;
    });
}

void HouseAdManager::StartVideoLoad(const VideoSource& source, VideoPlayer& video, bool pauseFirst) {
    // Removing the old entry first keeps at most one load per player, which the searches by player
    // rely on.
    ForgetVideoLoad(video);
    // The routine runs on after this call, so it gets a Ref, which can be tested for a destroyed
    // player, and not the plain reference.
    const Ref<VideoPlayer> player(&video);
    const RoutineHandle routine =
        StartRoutine(pauseFirst ? LoadAfterPauseRoutine(source, player)
                                : DataManager::LoadCachedWebVideoRoutine(source.cachePath.string(), source.address, player, {}));
    videoLoads.push_back(VideoLoad{player, source, routine});
}

// Both parameters are taken by value: the coroutine resumes after the pause, when the caller's
// objects may be gone.
Routine HouseAdManager::LoadAfterPauseRoutine(VideoSource source, Ref<VideoPlayer> video) {
    co_await WaitForSeconds(DataManager::RetryPause);
    // The load takes this routine's place, so that a later load into the player stops it.
    const auto found = std::find_if(videoLoads.begin(), videoLoads.end(), [&](const VideoLoad& load) { return load.video == video; });
    // During the pause the entry may have been removed or the player destroyed; in both cases
    // there is nothing left to load.
    if (found == videoLoads.end() || !video) co_return;
    found->routine = StartRoutine(DataManager::LoadCachedWebVideoRoutine(source.cachePath.string(), source.address, video, {}));
}

// True as soon as a load is recorded, also while the file is still being fetched; IsNativeVideoSet
// additionally asks that the player holds the cache file.
bool HouseAdManager::HasNativeVideo(const VideoPlayer& video) {
    const HouseAdManager* manager = instance();
    if (!manager) return false;
    return std::any_of(manager->videoLoads.begin(), manager->videoLoads.end(),
                       [&](const VideoLoad& load) { return load.video == &video; });
}

bool HouseAdManager::IsNativeVideoSet(const VideoPlayer& video) {
    const HouseAdManager* manager = instance();
    if (!manager) return false;
    return std::any_of(manager->videoLoads.begin(), manager->videoLoads.end(), [&](const VideoLoad& load) {
        return load.video == &video && video.Url() == load.source.cachePath.string();
    });
}

bool HouseAdManager::ReloadNativeVideo(VideoPlayer& video) {
    HouseAdManager* manager = instance();
    if (!manager) {
        Log::Warning("HouseAdManager::ReloadNativeVideo ignored: no HouseAdManager in the active engine context");
        return false;
    }
    const auto found = std::find_if(manager->videoLoads.begin(), manager->videoLoads.end(),
                                    [&](const VideoLoad& load) { return load.video == &video; });
    if (found == manager->videoLoads.end()) {
        Log::Warning("HouseAdManager::ReloadNativeVideo: no house-ad video was loaded into '", video.Object().Path(), "'");
        return false;
    }
    // A copy, because StartVideoLoad removes this entry through ForgetVideoLoad before it uses the
    // source; a reference into the list would dangle.
    const VideoLoad load = *found;
    // The file has to go first, or the cached load would find the broken one again. If it cannot
    // be deleted, the recorded load is left as it is.
    if (Result<void> deleted = Files::Delete(load.source.cachePath); !deleted) {
        Log::Error("HouseAdManager: the broken video cannot be removed from the cache: ", deleted.ErrorText());
        return false;
    }
    Log::Warning("HouseAdManager: the cached video '", load.source.cachePath.string(), "' does not play; it is fetched again");
    // Starts with the pause, so a video that arrives broken each time is not fetched again without
    // a break.
    manager->StartVideoLoad(load.source, video, true);
    return true;
}

}  // namespace Quorvel::Standard
