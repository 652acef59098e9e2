// The browser build has no video decoder (FFmpeg and its decoding thread stay
// on the desktop): a stream fails at once, and the player says so in one line.

#include "platform/video/VideoStream.h"

#include <utility>

namespace Engine {

VideoStream::VideoStream(std::filesystem::path file, bool looping)
    : file(std::move(file)), channel(std::make_shared<Channel>(looping)) {
    Fail(*channel, "needs the video decoder, which the browser build does not have");
}

VideoStream::~VideoStream() = default;

VideoStream::State VideoStream::GetState() const { return channel->state; }

std::string VideoStream::ErrorText() const { return channel->error; }

std::string VideoStream::TakeWarning() { return std::exchange(channel->warning, std::string()); }

void VideoStream::SetLooping(bool value) { channel->looping = value; }

std::optional<VideoFrame> VideoStream::TakeFirst() { return std::nullopt; }

std::optional<VideoFrame> VideoStream::TakeDue(double) { return std::nullopt; }

void VideoStream::Recycle(VideoFrame&&) {}

bool VideoStream::Ended() const { return true; }

void VideoStream::Fail(Channel& channel, std::string text) {
    channel.error = std::move(text);
    channel.state = State::Failed;
}

}  // namespace Engine
