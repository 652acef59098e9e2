#pragma once
// A house-ad panel: it shows the promotional video and the name of the app
// that the house-ad rotation (HouseAdManager) chooses, and opens that app's
// store page when tapped. Each showing counts towards the rotation
// ("NativeShowNum") and a tap marks the app tapped ("NativeClicked"); the
// panel hides itself when no app is left to promote. Any number of panels
// may exist; a panel that sees another one moved the rotation on loads the
// new app on its next showing.
//
// States, changed only by Init: hidden (nothing to promote), loading (the
// list not read yet: the spinner), showing (the ad with its video). Init runs
// each time the house-ad manager finishes a load, for as long as the panel
// exists; a title may call Init and ShowAd at other times too.
//
// While the video prepares the spinner shows and the video's object waits at
// the top of the scene, out of the panel's layout; playback is asked for
// again every 0.2 s of real time. Once it is prepared, or when the wait is
// stopped (a new showing, the panel hidden or destroyed), the video goes back
// under `ad` at its recorded position and scale. A cached clip that the player
// cannot play (it fails to open or decode), or that has not prepared after
// VideoRetryLimit tries, is dropped from the cache and fetched once more per
// showing. An app without a video it may fetch is shown without one: the
// spinner goes and the video's object is hidden.

#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "platform/core/RefField.h"
#include "platform/core/Routine.h"

namespace Engine {
class Button;
class RawImage;
class Text;
class VideoPlayer;
}  // namespace Engine

namespace Quorvel::Standard {

class HouseAdNative final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "HouseAdNative";
    /// Seconds of real time between two requests to play the unprepared video.
    static constexpr float VideoRetrySeconds = 0.2f;
    /// Requests to play a cached clip that has not prepared (about 5 s) before
    /// its cache file is dropped and fetched again, once per showing.
    static constexpr int VideoRetryLimit = 25;

    /// The ad's content (video, name, tap area); shown once data is loaded.
    Engine::Ref<Engine::SceneObject> ad;
    /// Shown by the template in place of the ad; while it is up, taps do nothing.
    Engine::Ref<Engine::SceneObject> noAd;
    /// Covers the ad; its click runs OnClickButton.
    Engine::Ref<Engine::Button> button;
    /// The app's display name.
    Engine::Ref<Engine::Text> gameName;
    /// The video player; its object carries a RectTransform.
    Engine::Ref<Engine::VideoPlayer> video;
    /// Handed to the rotation, which does not use it.
    Engine::Ref<Engine::RawImage> image;
    /// Shown while the list or the video is loading.
    Engine::Ref<Engine::SceneObject> loadingImage;
    /// Hidden at initialisation.
    Engine::Ref<Engine::SceneObject> commingSoonText;

    /// The video rectangle's anchored position and x scale, recorded at creation.
    Engine::Vec2 initVideoPos{0.0f};
    float initVideoScale = 1.0f;
    /// Store address of the app shown.
    std::string storeLink;
    /// The next showing must load its app's video.
    bool haveToLoad = true;
    /// Index, in the section shown, of the app whose video this panel holds.
    int contentsIndex = 0;
    Engine::RoutineHandle playVideoRoutine;

    static void Describe(Engine::FieldList<HouseAdNative>& f);

    /// Records the video's placement, makes the button run OnClickButton and
    /// adds Init to HouseAdManager::LoadNativeDataEndAction.
    void Awake() override;
    /// Takes Init off the load notification.
    void OnDestroy() override;

    /// (Re)initialises the panel from the house-ad state: hidden when no app
    /// is left to promote, the spinner before the list is read, else the ad
    /// through ShowAd.
    void Init();
    /// Shows the rotation's current app and counts the showing; nothing while
    /// the panel is not active in the hierarchy.
    void ShowAd();
    /// The tap: unless noAd is up, marks the app tapped and opens its store
    /// link, which must be a non-empty http(s) address (anything else is logged).
    void OnClickButton();

private:
    Engine::Routine PlayVideoRoutine();

    Engine::ListenerId loadListener = 0;
};

}  // namespace Quorvel::Standard
