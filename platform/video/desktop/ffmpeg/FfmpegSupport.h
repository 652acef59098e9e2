#pragma once
// Small helpers shared by the FFmpeg decoder and encoder.

#include <memory>
#include <string>

#include "platform/core/Result.h"
#include "platform/video/desktop/ffmpeg/FfmpegApi.h"

namespace Engine::Ffmpeg {

/// FFmpeg's text for one of its error codes ("Invalid data found when processing input").
std::string ErrorText(int code);

/// Loads FFmpeg (FfmpegApi::Load) and keeps its own console messages below
/// the fatal level. Our callers put a failure, with the file it concerns, into
/// one line of the engine's log; FFmpeg's lines would repeat it on standard
/// error, one per bad packet. Everything here needs it first.
Result<void> Start();

struct PacketDeleter {
    void operator()(AVPacket* p) const { Api().av_packet_free(&p); }
};
struct FrameDeleter {
    void operator()(AVFrame* f) const { Api().av_frame_free(&f); }
};
struct CodecDeleter {
    void operator()(AVCodecContext* c) const { Api().avcodec_free_context(&c); }
};
struct ScalerDeleter {
    void operator()(SwsContext* s) const { Api().sws_freeContext(s); }
};
using PacketPtr = std::unique_ptr<AVPacket, PacketDeleter>;
using FramePtr = std::unique_ptr<AVFrame, FrameDeleter>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecDeleter>;
using ScalerPtr = std::unique_ptr<SwsContext, ScalerDeleter>;

}  // namespace Engine::Ffmpeg
