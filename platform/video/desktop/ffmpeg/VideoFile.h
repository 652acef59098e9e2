#pragma once
// One video file opened with FFmpeg: its best video stream decoded picture by
// picture into RGBA frames of the stream's size. Only the local file protocol
// is allowed, so a path never makes FFmpeg reach the network or another
// protocol. Not thread-safe: one thread uses it at a time.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Result.h"
#include "platform/video/VideoFrame.h"
#include "platform/video/desktop/ffmpeg/FfmpegSupport.h"

namespace Engine::Ffmpeg {

class VideoFile {
public:
    /// Larger pictures are refused: a frame of one would take hundreds of megabytes.
    static constexpr int MaximumSide = 4096;

    /// Opens `file`, finds its video stream and its decoder. The error says
    /// what is wrong (missing, not a video, truncated, too large ...).
    static Result<std::unique_ptr<VideoFile>> Open(const std::filesystem::path& file);
    ~VideoFile();
    VideoFile(const VideoFile&) = delete;
    VideoFile& operator=(const VideoFile&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }
    /// Seconds between two frames at the stream's frame rate (1/30 when it names none).
    double FrameDuration() const { return frameDuration; }

    enum class Outcome { Frame, End, Failed };
    /// Decodes the next picture into `frame` (its time counted from the clip's
    /// start). Packets that fail to decode are skipped; Failed comes when the
    /// file cannot be read on or too many packets in a row fail, with the
    /// reason in LastError().
    Outcome DecodeNext(VideoFrame& frame);
    /// Goes back to the clip's first picture.
    Result<void> Rewind();
    const std::string& LastError() const { return lastError; }

private:
    VideoFile() = default;
    Result<void> OpenStream(const std::filesystem::path& file);
    Result<void> CheckComplete() const;
    /// Fills `frame` from a decoded picture; false when its pixel format cannot be converted.
    bool Convert(const AVFrame& picture, VideoFrame& frame);

    AVFormatContext* format = nullptr;
    CodecPtr codec;
    PacketPtr packet;
    FramePtr picture;
    ScalerPtr scaler;
    int streamIndex = -1;
    int width = 0;
    int height = 0;
    double frameDuration = 1.0 / 30.0;
    double timeBase = 0.0;
    std::int64_t startPts = AV_NOPTS_VALUE;
    double lastTime = -1.0;
    bool draining = false;
    int failuresInARow = 0;
    std::string lastError;
};

}  // namespace Engine::Ffmpeg
