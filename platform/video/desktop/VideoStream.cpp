/*
 * Decodes a video on a detached thread and hands its frames to the caller through a short queue.
 * The two sides share one Channel: its mutex guards the queue, the spare pixel buffers, the flags
 * and the texts, and its condition variable wakes the decoder when a slot frees up, looping
 * changes or the stream stops. Run calls Decode, which fills frames and pushes them; TakeFirst and
 * TakeDue remove them, and Recycle returns their buffers for reuse. When looping, frame times keep
 * growing from pass to pass.
 */
#include "platform/video/VideoStream.h"

#include <exception>
#include <thread>
#include <utility>

#include "platform/video/desktop/ffmpeg/VideoFile.h"

namespace Engine {

VideoStream::VideoStream(std::filesystem::path file, bool looping)
    : file(std::move(file)), channel(std::make_shared<Channel>(looping)) {
    // The thread takes its own share of the channel and its own copy of the path.
    std::thread([shared = channel, path = this->file] { Run(shared, path); }).detach();
}

// Does not wait for the thread: it sees the flag at its next wait or check and returns, while its
// share keeps the channel alive.
VideoStream::~VideoStream() {
    {
        std::lock_guard lock(channel->mutex);
        channel->stopping = true;
    }
    channel->wake.notify_all();
}

VideoStream::State VideoStream::GetState() const {
    std::lock_guard lock(channel->mutex);
    return channel->state;
}

std::string VideoStream::ErrorText() const {
    std::lock_guard lock(channel->mutex);
    return channel->error;
}

std::string VideoStream::TakeWarning() {
    std::lock_guard lock(channel->mutex);
    // Emptied as it is read, so a warning is reported once; a newer one replaces one not yet
    // taken.
    return std::exchange(channel->warning, std::string());
}

void VideoStream::SetLooping(bool value) {
    {
        std::lock_guard lock(channel->mutex);
        channel->looping = value;
    }
    // The decoder may be asleep at the end of the clip, waiting for looping to be turned on.
    channel->wake.notify_all();
}

std::optional<VideoFrame> VideoStream::TakeFirst() {
    std::optional<VideoFrame> taken;
    {
        std::lock_guard lock(channel->mutex);
        if (channel->queue.empty()) return taken;
        taken = std::move(channel->queue.front());
        channel->queue.pop_front();
    }
    channel->wake.notify_all();
    return taken;
}

// Returns the newest frame that is due and drops older ones, keeping their buffers. With frames at
// 0.00, 0.04 and 0.08, a time of 0.05 yields 0.04, recycles 0.00 and leaves 0.08 queued.
std::optional<VideoFrame> VideoStream::TakeDue(double time) {
    std::optional<VideoFrame> taken;
    {
        std::lock_guard lock(channel->mutex);
        std::deque<VideoFrame>& queue = channel->queue;
        while (!queue.empty() && queue.front().time <= time) {
            if (taken) channel->spare.push_back(std::move(taken->pixels));
            taken = std::move(queue.front());
            queue.pop_front();
        }
    }
    if (taken) channel->wake.notify_all();
    return taken;
}

void VideoStream::Recycle(VideoFrame&& frame) {
    std::lock_guard lock(channel->mutex);
    channel->spare.push_back(std::move(frame.pixels));
}

bool VideoStream::Ended() const {
    std::lock_guard lock(channel->mutex);
    // Decoding finishes before the last frames are taken, so both conditions are needed.
    return channel->decodedToEnd && channel->queue.empty();
}

void VideoStream::Run(const std::shared_ptr<Channel>& channel, const std::filesystem::path& file) {
    // An exception leaving a detached thread would terminate the process.
    try {
        Decode(*channel, file);
    } catch (const std::exception& e) {
        Fail(*channel, std::string("stopped decoding: ") + e.what());
    }
}

void VideoStream::Decode(Channel& channel, const std::filesystem::path& file) {
    Result<std::unique_ptr<Ffmpeg::VideoFile>> opened = Ffmpeg::VideoFile::Open(file);
    if (!opened) return Fail(channel, opened.ErrorText());
    Ffmpeg::VideoFile& video = *opened.Value();

    bool anyFrame = false;
    bool framesThisPass = false;
    double passStart = 0.0;  // where the current pass starts on the growing timeline
    double lastTime = 0.0;
    while (true) {
        VideoFrame frame = SpareFrame(channel);
        const Ffmpeg::VideoFile::Outcome outcome = video.DecodeNext(frame);
        if (outcome == Ffmpeg::VideoFile::Outcome::Frame) {
            frame.clipTime = frame.time;
            frame.time += passStart;
            lastTime = frame.time;
            anyFrame = framesThisPass = true;
            if (!Push(channel, std::move(frame))) return;
            continue;
        }
        if (outcome == Ffmpeg::VideoFile::Outcome::Failed) {
            if (!anyFrame) return Fail(channel, video.LastError());
            // The part before the damage plays; the clip ends there.
            Warn(channel, video.LastError());
        }
        if (!anyFrame) return Fail(channel, "holds no picture that decodes");

        // The end of the clip: start again when looping, else wait until
        // looping is turned on or the stream stops.
        {
            std::unique_lock lock(channel.mutex);
            if (!channel.looping) {
                channel.decodedToEnd = true;
                // Waiting releases the mutex, so the queued frames can still be taken meanwhile.
                channel.wake.wait(lock, [&channel] { return channel.stopping || channel.looping; });
                channel.decodedToEnd = false;
            }
            if (channel.stopping) return;
        }
        // A pass that gave no frame would spin at the end for ever.
        if (!framesThisPass) return EndForGood(channel, "gave no picture after going back to its start");
        if (Result<void> rewound = video.Rewind(); !rewound) return EndForGood(channel, rewound.ErrorText());
        // One frame after the last: if that was at 1.96 and frames last 0.04, the new pass starts
        // at 2.00, and its frame at clip time 0.04 gets time 2.04.
        passStart = lastTime + video.FrameDuration();
        framesThisPass = false;
    }
}

bool VideoStream::Push(Channel& channel, VideoFrame&& frame) {
    std::unique_lock lock(channel.mutex);
    // Blocks while the queue is full, which bounds the memory held by decoded frames.
    channel.wake.wait(lock, [&channel] { return channel.stopping || channel.queue.size() < QueueLength; });
    if (channel.stopping) return false;
    channel.queue.push_back(std::move(frame));
    channel.state = State::Ready;
    return true;
}

// Reuses a returned pixel buffer if there is one; otherwise the frame starts empty and the decoder
// sizes it.
VideoFrame VideoStream::SpareFrame(Channel& channel) {
    VideoFrame frame;
    std::lock_guard lock(channel.mutex);
    if (!channel.spare.empty()) {
        frame.pixels = std::move(channel.spare.back());
        channel.spare.pop_back();
    }
    return frame;
}

void VideoStream::EndForGood(Channel& channel, std::string text) {
    std::unique_lock lock(channel.mutex);
    channel.warning = std::move(text);
    channel.decodedToEnd = true;
    // Keeps the thread parked until the stream is destroyed; queued frames still play.
    channel.wake.wait(lock, [&channel] { return channel.stopping; });
}

void VideoStream::Fail(Channel& channel, std::string text) {
    std::lock_guard lock(channel.mutex);
    channel.error = std::move(text);
    channel.state = State::Failed;
}

void VideoStream::Warn(Channel& channel, std::string text) {
    std::lock_guard lock(channel.mutex);
    channel.warning = std::move(text);
}

}  // namespace Engine
