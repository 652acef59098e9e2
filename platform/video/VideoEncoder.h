#pragma once
// Writes a video file from RGBA pictures: FFmpeg's own "mpeg4" video codec (which every
// FFmpeg build encodes) in the container the file's extension names (.mp4,
// .mkv, .avi ...). Used to make the game's own clips at build time, and by
// tests that need clips of known content.
//
// Call order: Create, WriteFrame for each picture, Finish. A file that is not
// finished is incomplete (an MP4 without its index does not open).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "platform/core/Result.h"

namespace Engine {

struct VideoEncoderSettings {
    int width = 640;  ///< pixels; even
    int height = 360; ///< pixels; even
    int framesPerSecond = 30;
    std::int64_t bitRate = 2'000'000;  ///< bits per second
    /// Puts the index before the pictures (MP4 "faststart"), as files made
    /// for streaming have it; otherwise it follows them, the MP4 default.
    bool indexFirst = false;
};

class VideoEncoder {
public:
    /// Opens `file` for writing with `settings`; fails on sizes that are not
    /// positive and even, an unknown extension or a file that cannot be written.
    static Result<std::unique_ptr<VideoEncoder>> Create(const std::filesystem::path& file, const VideoEncoderSettings& settings);
    ~VideoEncoder();
    VideoEncoder(const VideoEncoder&) = delete;
    VideoEncoder& operator=(const VideoEncoder&) = delete;

    /// Encodes one picture: width × height × 4 bytes of RGBA, the top row first.
    Result<void> WriteFrame(std::span<const std::uint8_t> rgba);
    /// Encodes what the encoder still holds and completes the file.
    Result<void> Finish();

private:
    struct Impl;
    explicit VideoEncoder(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl;
};

}  // namespace Engine
