/*
 * Takes a panel from the load notification to a playing clip and a possible tap. Init chooses what
 * to display from the house-ad manager's state and, once data is loaded, calls ShowAd, which gets
 * the current app's content and restarts PlayVideoRoutine. That routine polls until the clip is
 * prepared, while a guard object in its frame keeps the video outside the layout. Awake has to
 * record the video's placement before this, because the guard copies it to restore the video
 * afterwards.
 */
#include "framework/ui/HouseAdNative.h"

#include "framework/publish/HouseAdLinks.h"
#include "framework/publish/HouseAdManager.h"
#include "framework/services/SaveDataManager.h"
#include "framework/util/BehaviourExtensions.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/device/UrlAdmission.h"
#include "platform/device/Urls.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/RawImage.h"
#include "platform/ui/widgets/Text.h"
#include "platform/video/VideoPlayer.h"

namespace Quorvel::Standard {

using namespace Engine;

namespace {

void SetActive(const Ref<SceneObject>& object, bool value) {
    if (SceneObject* target = object.Get()) target->SetActive(value);
}

/// Takes the video's object out of the panel while it prepares, and puts it
/// back under `ad` at the recorded placement however the wait ends (prepared,
/// or the routine stopped): a clip never stays at the top of the scene.
class VideoOutOfLayout {
public:
    // Copies the placement and a reference to `ad` instead of keeping the owner, since the
    // destructor may run when the panel is already going; the token tells PutBack whether it still
    // lives.
    VideoOutOfLayout(const HouseAdNative& owner, VideoPlayer& player)
        : panel(owner.Token()), video(&player), ad(owner.ad), position(owner.initVideoPos), scale(owner.initVideoScale) {
        player.GetTransform().SetParent(nullptr, true);
    }
    ~VideoOutOfLayout() { PutBack(); }
    VideoOutOfLayout(const VideoOutOfLayout&) = delete;
    VideoOutOfLayout& operator=(const VideoOutOfLayout&) = delete;

    void PutBack() {
        VideoPlayer* player = video.Get();
        // Cleared first so that the destructor does nothing after an explicit call: the second
        // pass finds a null player and returns.
        video.Reset();
        if (!player || player->Object().IsDestroying()) return;
        SceneObject* parent = ad.Get();
        if (!parent || parent->IsDestroying() || !panel->alive) {
            // The panel is going: so goes its video, which is no longer among its children.
            if (Scene* scene = player->Object().GetScene()) scene->Destroy(player->Object());
            return;
        }
        // Reparenting keeps the world placement, so the recorded local values must be written
        // after it. One number serves all axes: a recorded x scale of 1.5 becomes 1.5 on each.
        player->GetTransform().SetParent(&parent->GetTransform(), true);
        if (RectTransform* rect = player->GetComponent<RectTransform>()) rect->SetAnchoredPosition(position);
        player->GetTransform().SetLocalScale(Vec3(scale));
    }

private:
    LifetimeToken panel;
    Ref<VideoPlayer> video;
    Ref<SceneObject> ad;
    Vec2 position;
    float scale;
};

}  // namespace

void HouseAdNative::Describe(FieldList<HouseAdNative>& f) {
    using H = HouseAdNative;
    f.Field("ad", &H::ad);
    f.Field("noAd", &H::noAd);
    f.Field("button", &H::button);
    f.Field("gameName", &H::gameName);
    f.Field("video", &H::video);
    f.Field("image", &H::image);
    f.Field("loadingImage", &H::loadingImage);
    f.Field("commingSoonText", &H::commingSoonText);
    f.Field("haveToLoad", &H::haveToLoad, true);
    f.Field("contentsIndex", &H::contentsIndex, 0);
}

void HouseAdNative::Awake() {
    if (VideoPlayer* player = video.Get()) {
        if (const RectTransform* rect = player->GetComponent<RectTransform>()) initVideoPos = rect->AnchoredPosition();
        initVideoScale = player->GetTransform().LocalScale().x;
    } else {
        Log::Warning("HouseAdNative on '", Object().Path(), "' has no video player; its ads show no video");
    }
    if (Button* target = button.Get()) target->OnClick().Add(*this, &HouseAdNative::OnClickButton);
    // The id is kept because OnDestroy needs it to take this listener off again.
    loadListener = HouseAdManager::LoadNativeDataEndAction(Context()).Add(*this, &HouseAdNative::Init);
}

void HouseAdNative::OnDestroy() {
    HouseAdManager::RemoveLoadNativeDataEndListener(Context(), loadListener);
    loadListener = 0;
}

void HouseAdNative::Init() {
    // Activated before the checks because an earlier call may have hidden the panel, and ShowAd
    // returns at once on one that is inactive in the hierarchy.
    Object().SetActive(true);
    SetActive(ad, false);
    SetActive(noAd, false);
    SetActive(loadingImage, false);
    SetActive(commingSoonText, false);
    if (!HouseAdManager::HaveToShowNativeBoost() && !HouseAdManager::HaveToShowNativeNormal()) {
        Object().SetActive(false);
        return;
    }
    if (!HouseAdManager::LoadedNativeData()) {
        SetActive(loadingImage, true);
        return;
    }
    SetActive(ad, true);
    ShowAd();
}

void HouseAdNative::ShowAd() {
    if (!Object().ActiveInHierarchy()) return;
    // The saved index may have moved since this panel's last load: holding 0 while it says 2
    // forces a load.
    if (contentsIndex != SaveDataManager::NativeIndex()) haveToLoad = true;
    std::string name;
    std::string contents;
    contentsIndex = HouseAdManager::LoadNativeData(video.Get(), image.Get(), storeLink, name, contents, haveToLoad);
    // An empty name leaves the previous text in place.
    if (!name.empty()) {
        if (Text* text = gameName.Get()) text->SetText(name);
    }
    // Undoes the hiding that PlayVideoRoutine does for an app without a video.
    if (VideoPlayer* player = video.Get()) player->Object().SetActive(true);
    BehaviourExtensions::RestartRoutine(*this, playVideoRoutine, PlayVideoRoutine());
    SaveDataManager::SetNativeShowNum(SaveDataManager::NativeShowNum() + 1);
}

Routine HouseAdNative::PlayVideoRoutine() {
    VideoPlayer* player = video.Get();
    if (!player) co_return;
    SetActive(loadingImage, true);
    VideoOutOfLayout outOfLayout(*this, *player);
    player->Play();
    int tries = 0;
    bool refetched = false;
    while (!player->IsPrepared()) {
        if (!HouseAdManager::HasNativeVideo(*player)) {
            // The app has no video to show: the panel shows its name without one.
            SetActive(loadingImage, false);
            outOfLayout.PutBack();
            player->Object().SetActive(false);
            co_return;
        }
        player->Play();
        co_await WaitForSecondsRealtime(VideoRetrySeconds);
        // The player may be destroyed during the wait, so the pointer is fetched again before use;
        // on null the guard has nothing to put back either.
        player = video.Get();
        if (!player) co_return;
        // Only a clip already in the cache can be broken; a download under way is waited for.
        // A clip the player refused is fetched again at once; one that only never
        // prepares, after VideoRetryLimit tries.
        if (!refetched && HouseAdManager::IsNativeVideoSet(*player) && (player->IsFailed() || ++tries >= VideoRetryLimit)) {
            refetched = true;
            HouseAdManager::ReloadNativeVideo(*player);
        }
    }
    SetActive(loadingImage, false);
    outOfLayout.PutBack();
    player->SetPlaybackSpeed(1.0f);
}

void HouseAdNative::OnClickButton() {
    if (const SceneObject* shown = noAd.Get(); shown && shown->ActiveInHierarchy()) return;
    if (storeLink.empty() || !HouseAdLinks::IsWebAddress(storeLink)) {
        Log::Warning("HouseAdNative on '", Object().Path(), "': the store link '", PrintableUrl(storeLink),
                     "' is no http(s) address; nothing is opened");
        return;
    }
    // Saved before the link is opened, so the mark does not depend on how opening goes.
    SaveDataManager::SetNativeClicked(true);
    Urls::Open(storeLink);
}

}  // namespace Quorvel::Standard
