/*
 * Drives a house-ad panel through its looks by feeding fixed lists to HouseAdManager. Each Show
 * method first sets which of the page's apps count as installed, then prepares the video and the
 * state text, and reads its list last, so the list meets a device state that is already right.
 * `markedInstalled` carries the page's marks from one look to the next, until OnDestroy removes
 * them.
 */
#include "app/gallery/HouseAdPanelDemo.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "framework/publish/HouseAdManager.h"
#include "framework/ui/HouseAdNative.h"
#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "platform/device/DeviceSettings.h"
#include "platform/files/AppPaths.h"
#include "platform/files/Files.h"
#include "platform/media/StreamingAssets.h"
#include "platform/ui/widgets/Text.h"
#include "platform/video/VideoPlayer.h"

namespace Gallery {

using namespace Engine;
using Quorvel::Standard::HouseAdManager;
using Quorvel::Standard::HouseAdNative;

namespace {

/// The page's apps; the cache names of their clips are the page's own.
constexpr const char* Packages[] = {"com.quorvel.gallerydemo.tumble", "com.quorvel.gallerydemo.stack"};
constexpr const char* LoadedClip = "gallery-house-ad-promo.mp4";

// The leading std::string makes each + a string concatenation, which two character pointers do not
// allow. Tabs part the fields of a row: the four after the package leave three fields empty before
// the clip's name.
const std::string LoadedList = std::string("0\thttps://www.quorvel.com/controller/videos\nBOOST\n") +
                               "1\t" + Packages[0] + "\t\t\t\t" + LoadedClip + "\tTumble Town\tA town of blocks to topple\n" +
                               "2\t" + Packages[1] + "\t\t\t\t" + LoadedClip + "\tStack Up\tStack as high as you dare\n" + "NORMAL\n";
// The row has the same fields as above with the clip's name empty too, hence five tabs in a row
// before the title.
const std::string LoadingList = std::string("0\thttps://www.quorvel.com/controller/videos\nBOOST\n") + "1\t" +
                                Packages[0] + "\t\t\t\t\tComing Up\tIts video is on its way\n" + "NORMAL\n";

}  // namespace

void HouseAdPanelDemo::Describe(FieldList<HouseAdPanelDemo>& f) {
    f.Field("panel", &HouseAdPanelDemo::panel);
    f.Field("stateText", &HouseAdPanelDemo::stateText);
}

void HouseAdPanelDemo::Operations(OperationList<HouseAdPanelDemo>& o) {
    o.Operation("ShowLoaded", &HouseAdPanelDemo::ShowLoaded);
    o.Operation("ShowLoading", &HouseAdPanelDemo::ShowLoading);
    o.Operation("ShowAllInstalled", &HouseAdPanelDemo::ShowAllInstalled);
}

void HouseAdPanelDemo::Start() { ShowLoaded(); }

void HouseAdPanelDemo::OnDestroy() { SetInstalled(false); }

void HouseAdPanelDemo::ShowLoaded() {
    SetInstalled(false);
    // The clip is put in the cache before the list that names it is read. A failed copy changes
    // only the state text; the list is read either way.
    if (!CacheClip(LoadedClip)) {
        Describe("Loaded, without its clip (the game's promotional clip was not found)");
    } else {
        Describe("Loaded: the clip plays beside the app's name; a tap opens its store page");
    }
    HouseAdManager::ReadNativeData(LoadedList);
}

void HouseAdPanelDemo::ShowLoading() {
    SetInstalled(false);
    HouseAdNative* shown = panel.Get();
    // Clears the URL an earlier look may have left on the player, as this list names no clip to
    // take its place. An unset panel or player skips the step.
    if (VideoPlayer* video = shown ? shown->video.Get() : nullptr) video->SetUrl({});
    Describe("Loading: the spinner stays until the app's video is ready");
    HouseAdManager::ReadNativeData(LoadingList);
}

void HouseAdPanelDemo::ShowAllInstalled() {
    SetInstalled(true);
    Describe("Every app installed: the panel hides itself");
    // Reads the same list as ShowLoaded; the difference in look comes from the installed packages
    // alone.
    HouseAdManager::ReadNativeData(LoadedList);
}

bool HouseAdPanelDemo::CacheClip(const std::string& name) {
    const std::filesystem::path source = StreamingAssets::Folder() / "Video" / "promo.mp4";
    const std::filesystem::path target = AppPaths::CacheFolder() / name;
    // A file already in the cache is taken as it is, so the source is read only when the target is
    // absent.
    if (Files::Exists(target)) return true;
    // The cache folder may not exist yet, and the write below needs it.
    if (Result<void> folder = Files::CreateFolders(target.parent_path()); !folder) {
        Log::Warning("HouseAdPanelDemo: ", folder.ErrorText());
        return false;
    }
    Result<std::vector<std::uint8_t>> bytes = Files::ReadBytes(source);
    if (!bytes) {
        Log::Warning("HouseAdPanelDemo: the promotional clip cannot be read: ", bytes.ErrorText());
        return false;
    }
    if (Result<void> written = Files::WriteBytes(target, bytes.Value()); !written) {
        Log::Warning("HouseAdPanelDemo: ", written.ErrorText());
        return false;
    }
    return true;
}

void HouseAdPanelDemo::SetInstalled(bool installed) {
    DeviceSettings& device = Context().Ensure<DeviceSettings>();
    // Earlier marks go first whatever the argument, so calling this twice with true does not list
    // a package twice. Entries for other packages stay untouched.
    for (const std::string& package : markedInstalled) std::erase(device.installedPackages, package);
    markedInstalled.clear();
    if (!installed) return;
    for (const char* package : Packages) {
        device.installedPackages.emplace_back(package);
        markedInstalled.emplace_back(package);
    }
}

void HouseAdPanelDemo::Describe(std::string_view look) {
    // The argument type tells this overload from the static one that binds the fields.
    if (Text* text = stateText.Get()) text->SetText(std::string(look));
}

}  // namespace Gallery
