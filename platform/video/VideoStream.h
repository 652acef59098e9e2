#pragma once
// A video file decoded on a thread of its own, a few frames ahead of
// playback. The thread opens the file (probing it can take tens of
// milliseconds), then decodes into a short queue and waits while the queue is
// full, so the frame loop only ever takes finished frames: its cost per frame
// is a lock and, when a new frame is due, one copy into a texture.
//
// The owner (the main thread) polls GetState(), takes frames as their time
// comes and hands their buffers back. Destroying the stream tells the thread
// to stop and lets it go without waiting for it: a thread stuck in the system
// (a read that never returns) can never hold up the frame loop. The thread
// keeps what it shares with the stream alive itself, and ends on its own as
// soon as it is free to.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/video/VideoFrame.h"

namespace Engine {

class VideoStream {
public:
    enum class State {
        Preparing,  ///< opening the file or decoding its first frame
        Ready,      ///< the first frame is decoded; frames follow
        Failed,     ///< the file cannot be played; ErrorText() says why
    };
    /// Frames decoded ahead of playback.
    static constexpr std::size_t QueueLength = 3;

    /// Starts the decoding thread on `file`. `looping`: at the clip's end the
    /// stream starts again from its first frame, with times that go on growing.
    VideoStream(std::filesystem::path file, bool looping);
    /// Tells the thread to stop, without waiting for it.
    ~VideoStream();
    VideoStream(const VideoStream&) = delete;
    VideoStream& operator=(const VideoStream&) = delete;

    const std::filesystem::path& File() const { return file; }
    State GetState() const;
    /// Why the stream failed (what is wrong with the file); empty otherwise.
    std::string ErrorText() const;
    /// A problem met after the first frame (a damaged part skipped, a read
    /// error that ended the clip early), once; empty when there is none new.
    std::string TakeWarning();
    /// Read at the clip's end; turning it on after the end starts the clip again.
    void SetLooping(bool value);

    /// The oldest frame waiting, whatever its time (the first frame to show).
    std::optional<VideoFrame> TakeFirst();
    /// The newest frame due at `time` (its time not after it). Frames due
    /// before it are skipped: a slow consumer drops frames, it does not lag.
    /// Empty when no frame is due.
    std::optional<VideoFrame> TakeDue(double time);
    /// Gives a taken frame's buffer back for reuse.
    void Recycle(VideoFrame&& frame);
    /// True when the clip has been decoded to its end for good (it does not
    /// loop, or cannot start again) and every frame was taken.
    bool Ended() const;

private:
    /// What the stream and its thread share; the thread holds it as long as it runs.
    struct Channel {
        explicit Channel(bool looping) : looping(looping) {}
        mutable std::mutex mutex;
        std::condition_variable wake;
        std::deque<VideoFrame> queue;
        std::vector<std::vector<std::uint8_t>> spare;
        State state = State::Preparing;
        std::string error;
        std::string warning;
        bool looping;
        bool stopping = false;
        bool decodedToEnd = false;
    };

    static void Run(const std::shared_ptr<Channel>& channel, const std::filesystem::path& file);
    static void Decode(Channel& channel, const std::filesystem::path& file);
    /// Queues `frame`, waiting for room; false when the stream is stopping.
    static bool Push(Channel& channel, VideoFrame&& frame);
    static VideoFrame SpareFrame(Channel& channel);
    static void Fail(Channel& channel, std::string text);
    /// Ends the clip where it is, even when looping (it cannot start again), and waits for the stop.
    static void EndForGood(Channel& channel, std::string text);
    static void Warn(Channel& channel, std::string text);

    const std::filesystem::path file;
    const std::shared_ptr<Channel> channel;
};

}  // namespace Engine
