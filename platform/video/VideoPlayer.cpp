#include "platform/video/VideoPlayer.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/video/VideoStream.h"

namespace Engine {
namespace {

// The most real time one frame advances playback by: after a long stall (a
// debugger, a suspended machine) the clip goes on from where it was instead
// of decoding its way through the time missed.
constexpr double MaximumStepSeconds = 0.25;

}  // namespace

void VideoPlayer::Describe(FieldList<VideoPlayer>& f) {
    f.Field("url", &VideoPlayer::url);
    f.Field("isLooping", &VideoPlayer::isLooping, true);
    f.Field("playbackSpeed", &VideoPlayer::playbackSpeed, 1.0f).Range(0.0f, 100.0f);
    f.Field("targetImage", &VideoPlayer::targetImage);
}

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetUrl(std::string path) {
    if (path == url && !failed) return;
    url = std::move(path);
    failed = false;
    Release();
    if (IsActiveAndEnabled()) Prepare();
}

void VideoPlayer::Play() {
    if (failed) return;
    playing = true;
    if (url.empty()) return;  // plays once a url is set (a download may still be on its way)
    if (atEnd) {
        // Back to the first frame: a fresh stream from the file's start. The
        // clip stays prepared, the texture shows the last frame until then.
        atEnd = false;
        stream.reset();
    }
    if (!stream && IsActiveAndEnabled()) Prepare();
}

void VideoPlayer::Pause() { playing = false; }

void VideoPlayer::Stop() {
    playing = false;
    Release();
}

void VideoPlayer::SetPlaybackSpeed(float value) { playbackSpeed = value > 0.0f ? value : 0.0f; }

void VideoPlayer::OnEnable() {
    if (!url.empty() && !failed && !stream) Prepare();
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::OnDestroy() { Release(); }

void VideoPlayer::Prepare() {
    // Opening a named pipe waits for a writer and a device may read without
    // end: only a regular file (or a link to one) is handed to the decoder.
    std::error_code error;
    if (!std::filesystem::is_regular_file(url, error)) {
        const bool missing = !std::filesystem::exists(url, error);
        Log::Error("Video '", url, "' cannot be played: it ", missing ? "does not exist" : "is not a regular file");
        failed = true;
        playing = false;
        return;
    }
    stream = std::make_unique<VideoStream>(url, isLooping);
    loopingSent = isLooping;
    awaitingFirstFrame = true;
}

void VideoPlayer::Release() {
    stream.reset();
    prepared = false;
    awaitingFirstFrame = false;
    atEnd = false;
}

void VideoPlayer::Update() {
    if (!stream) return;
    switch (stream->GetState()) {
    case VideoStream::State::Preparing:
        return;
    case VideoStream::State::Failed:
        Log::Error("Video '", url, "' cannot be played: it ", stream->ErrorText());
        failed = true;
        playing = false;
        Release();
        return;
    case VideoStream::State::Ready:
        break;
    }
    if (const std::string warning = stream->TakeWarning(); !warning.empty())
        Log::Warning("Video '", url, "' ", warning);
    if (loopingSent != isLooping) {
        stream->SetLooping(isLooping);
        loopingSent = isLooping;
    }

    if (awaitingFirstFrame) {
        std::optional<VideoFrame> first = stream->TakeFirst();
        if (!first) return;
        playhead = first->time;
        Show(std::move(*first));
        awaitingFirstFrame = false;
        prepared = true;
        return;
    }
    if (!playing) return;
    playhead += std::min(static_cast<double>(Time::UnscaledDeltaTime()), MaximumStepSeconds) * playbackSpeed;
    if (std::optional<VideoFrame> due = stream->TakeDue(playhead)) Show(std::move(*due));
    if (stream->Ended()) {
        playing = false;
        atEnd = true;
    }
}

void VideoPlayer::Show(VideoFrame&& frame) {
    if (!texture || texture->Width() != frame.width || texture->Height() != frame.height)
        texture = std::make_shared<Texture>(std::filesystem::path(url).filename().string(), frame.width, frame.height);
    // Checked on every frame, so an image set after preparation shows it too.
    if (RawImage* image = targetImage.Get(); image && image->GetTexture() != texture) image->SetTexture(texture);
    texture->WriteBlockTopDown(0, 0, frame.width, frame.height, frame.pixels.data(), frame.width * 4);
    shownClipTime = frame.clipTime;
    stream->Recycle(std::move(frame));
}

}  // namespace Engine
