/*
 * Plays a clip and keeps two button labels and a state line in step with it. TogglePlay and
 * NextSpeed change wantsToPlay and speedIndex and pass the result to the player. Update derives
 * the labels from those two fields, whereas StateLine asks the player itself, so the button can
 * already say "Pause" while the line still says "preparing".
 */
#include "app/gallery/VideoPanel.h"

#include <cstdio>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/media/StreamingAssets.h"
#include "platform/ui/widgets/Text.h"
#include "platform/video/VideoPlayer.h"

namespace Gallery {

using namespace Engine;

namespace {

// speedIndex indexes this array and SpeedNames alike, so both need the same length and order. It
// starts at 0, which makes the first entry the initial speed.
constexpr float Speeds[] = {1.0f, 2.0f, 0.5f};
constexpr const char* SpeedNames[] = {"1x", "2x", "0.5x"};

}  // namespace

void VideoPanel::Describe(FieldList<VideoPanel>& f) {
    f.Field("clip", &VideoPanel::clip, std::string("Video/promo.mp4"));
    f.Field("player", &VideoPanel::player);
    f.Field("playLabel", &VideoPanel::playLabel);
    f.Field("speedLabel", &VideoPanel::speedLabel);
    f.Field("stateText", &VideoPanel::stateText);
}

void VideoPanel::Operations(OperationList<VideoPanel>& o) {
    o.Operation("TogglePlay", &VideoPanel::TogglePlay);
    o.Operation("NextSpeed", &VideoPanel::NextSpeed);
}

void VideoPanel::Awake() {
    VideoPlayer* video = player.Get();
    if (!video) {
        Log::Warning("VideoPanel on '", Object().Path(), "' has no player: nothing plays");
        return;
    }
    video->SetUrl((StreamingAssets::Folder() / clip).string());
    video->SetPlaybackSpeed(Speeds[speedIndex]);
    video->Play();
}

void VideoPanel::Update() {
    // The label names what a click would do, not the present state.
    SetLabel(playLabel, wantsToPlay ? "Pause" : "Play");
    SetLabel(speedLabel, std::string("Speed ") + SpeedNames[speedIndex]);
    Text* text = stateText.Get();
    if (!text) return;
    std::string line = StateLine();
    if (line == shown) return;
    shown = std::move(line);
    text->SetText(shown);
}

void VideoPanel::TogglePlay() {
    VideoPlayer* video = player.Get();
    // Returns before the flip, so without a player the label does not change.
    if (!video) return;
    wantsToPlay = !wantsToPlay;
    if (wantsToPlay) video->Play();
    else video->Pause();
}

void VideoPanel::NextSpeed() {
    // Wraps after the last entry: 0, 1, 2 and then 0 again. The index advances even without a
    // player.
    speedIndex = (speedIndex + 1) % static_cast<int>(std::size(Speeds));
    if (VideoPlayer* video = player.Get()) video->SetPlaybackSpeed(Speeds[speedIndex]);
}

std::string VideoPanel::StateLine() const {
    const VideoPlayer* video = player.Get();
    if (!video) return "No player";
    // Tested before preparation, since a failed clip that is not prepared would otherwise read as
    // still preparing.
    if (video->IsFailed()) return "The clip cannot be played (the log says why)";
    if (!video->IsPrepared()) return "Video: preparing";
    char time[32];
    // snprintf cuts the text to the buffer's size, so a very long time cannot overrun it.
    std::snprintf(time, sizeof time, "%.1f s", video->Time());
    return std::string(video->IsPlaying() ? "Video: playing" : "Video: paused") + " at " + SpeedNames[speedIndex] + ", " +
           std::to_string(video->Width()) + " x " + std::to_string(video->Height()) + ", at " + time;
}

void VideoPanel::SetLabel(const Ref<Text>& label, const std::string& text) {
    // Update calls this each frame for both labels, and the comparison avoids setting the same
    // text again.
    if (Text* t = label.Get(); t && t->GetText() != text) t->SetText(text);
}

}  // namespace Gallery
