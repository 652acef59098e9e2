/*
 * Decodes a clip on a thread of its own and hands finished frames to the owner. Decode fills the
 * queue through Push; the owner empties it with TakeFirst or TakeDue and returns pixel buffers
 * through Recycle, for SpareFrame to give out again. One mutex guards what both sides share, and
 * one condition variable wakes the decoder when there is room, looping changes or the stream
 * stops.
 */
#include "platform/video/VideoStream.h"

#include <exception>
#include <utility>

#include "platform/video/ffmpeg/VideoFile.h"

namespace Engine {

VideoStream::VideoStream(std::filesystem::path file, bool looping) : file(std::move(file)), looping(looping) {
    thread = std::thread([this] { Run(); });
}

VideoStream::~VideoStream() {
    {
        std::lock_guard lock(mutex);
        // Set under the lock, so the thread cannot miss the wake between testing its condition and
        // going to sleep.
        stopping = true;
    }
    wake.notify_all();
    thread.join();
}

VideoStream::State VideoStream::GetState() const {
    std::lock_guard lock(mutex);
    return state;
}

std::string VideoStream::ErrorText() const {
    std::lock_guard lock(mutex);
    return error;
}

std::string VideoStream::TakeWarning() {
    std::lock_guard lock(mutex);
    return std::exchange(warning, std::string());
}

void VideoStream::SetLooping(bool value) {
    {
        std::lock_guard lock(mutex);
        looping = value;
    }
    wake.notify_all();
}

std::optional<VideoFrame> VideoStream::TakeFirst() {
    std::optional<VideoFrame> taken;
    {
        std::lock_guard lock(mutex);
        if (queue.empty()) return taken;
        taken = std::move(queue.front());
        queue.pop_front();
    }
    wake.notify_all();
    return taken;
}

std::optional<VideoFrame> VideoStream::TakeDue(double time) {
    std::optional<VideoFrame> taken;
    {
        std::lock_guard lock(mutex);
        // With frames at 0.00, 0.04 and 0.08 queued and a time of 0.05, the first goes back to the
        // spares, the second is returned and the third stays.
        while (!queue.empty() && queue.front().time <= time) {
            if (taken) spare.push_back(std::move(taken->pixels));
            taken = std::move(queue.front());
            queue.pop_front();
        }
    }
    if (taken) wake.notify_all();
    return taken;
}

void VideoStream::Recycle(VideoFrame&& frame) {
    std::lock_guard lock(mutex);
    spare.push_back(std::move(frame.pixels));
}

bool VideoStream::Ended() const {
    std::lock_guard lock(mutex);
    return decodedToEnd && queue.empty();
}

void VideoStream::Run() {
    try {
        // An exception leaving a thread's function would end the program, so it becomes a failure
        // the owner can poll.
        Decode();
    } catch (const std::exception& e) {
        Fail(std::string("stopped decoding: ") + e.what());
    }
}

void VideoStream::Decode() {
    Result<std::unique_ptr<Ffmpeg::VideoFile>> opened = Ffmpeg::VideoFile::Open(file);
    if (!opened) return Fail(opened.ErrorText());
    Ffmpeg::VideoFile& video = *opened.Value();

    bool anyFrame = false;
    bool framesThisPass = false;
    double passStart = 0.0;  // where the current pass starts on the growing timeline
    double lastTime = 0.0;
    while (true) {
        VideoFrame frame = SpareFrame();
        const Ffmpeg::VideoFile::Outcome outcome = video.DecodeNext(frame);
        if (outcome == Ffmpeg::VideoFile::Outcome::Frame) {
            frame.clipTime = frame.time;
            frame.time += passStart;
            lastTime = frame.time;
            anyFrame = framesThisPass = true;
            if (!Push(std::move(frame))) return;
            continue;
        }
        if (outcome == Ffmpeg::VideoFile::Outcome::Failed) {
            if (!anyFrame) return Fail(video.LastError());
            // The part before the damage plays; the clip ends there.
            Warn(video.LastError());
        }
        if (!anyFrame) return Fail("holds no picture that decodes");

        // The end of the clip: start again when looping, else wait until
        // looping is turned on or the stream stops.
        {
            std::unique_lock lock(mutex);
            if (!looping) {
                decodedToEnd = true;
                wake.wait(lock, [this] { return stopping || looping; });
                // Reached with the lock still held, so Ended() turns false again before the owner
                // can look, when looping was turned on after the end.
                decodedToEnd = false;
            }
            if (stopping) return;
        }
        // A pass that gave no frame would spin at the end for ever.
        if (!framesThisPass) return EndForGood("gave no picture after going back to its start");
        if (Result<void> rewound = video.Rewind(); !rewound) return EndForGood(rewound.ErrorText());
        // One frame's duration keeps the last picture on show before the first returns: a last
        // frame at 9.96 lasting 0.04 starts the next pass at 10.0. As lastTime already includes
        // earlier passes, the one after starts at 20.0.
        passStart = lastTime + video.FrameDuration();
        framesThisPass = false;
    }
}

bool VideoStream::Push(VideoFrame&& frame) {
    {
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return stopping || queue.size() < QueueLength; });
        if (stopping) return false;
        queue.push_back(std::move(frame));
        // Changes under the same lock as the queue, so an owner that sees Ready for the first time
        // finds the first frame waiting.
        state = State::Ready;
    }
    return true;
}

VideoFrame VideoStream::SpareFrame() {
    VideoFrame frame;
    std::lock_guard lock(mutex);
    if (!spare.empty()) {
        frame.pixels = std::move(spare.back());
        spare.pop_back();
    }
    return frame;
}

void VideoStream::EndForGood(std::string text) {
    std::unique_lock lock(mutex);
    warning = std::move(text);
    // Unlike the wait in Decode, this one ignores looping, so Ended() stays true once the queue is
    // empty.
    decodedToEnd = true;
    wake.wait(lock, [this] { return stopping; });
}

void VideoStream::Fail(std::string text) {
    std::lock_guard lock(mutex);
    // Text and state change together: whoever sees Failed can read the reason.
    error = std::move(text);
    state = State::Failed;
}

void VideoStream::Warn(std::string text) {
    std::lock_guard lock(mutex);
    warning = std::move(text);
}

}  // namespace Engine
