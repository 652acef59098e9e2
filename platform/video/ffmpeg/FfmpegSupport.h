#pragma once
// Small helpers shared by the FFmpeg decoder and encoder.

#include <memory>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace Engine::Ffmpeg {

/// FFmpeg's text for one of its error codes ("Invalid data found when processing input").
std::string ErrorText(int code);

/// Keeps FFmpeg's own console messages below the fatal level. Our callers put
/// the failure, with the file it concerns, into one line of the engine's log;
/// FFmpeg's lines would repeat it on standard error, one per bad packet.
void QuietLibraryLog();

struct PacketDeleter {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct FrameDeleter {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct CodecDeleter {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct ScalerDeleter {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};
using PacketPtr = std::unique_ptr<AVPacket, PacketDeleter>;
using FramePtr = std::unique_ptr<AVFrame, FrameDeleter>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecDeleter>;
using ScalerPtr = std::unique_ptr<SwsContext, ScalerDeleter>;

}  // namespace Engine::Ffmpeg
