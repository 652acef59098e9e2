#pragma once
// The FFmpeg functions this engine calls, taken from FFmpeg's libraries when a
// video is first opened or encoded (dlopen) rather than linked into the
// program: a run that plays no video never maps FFmpeg and the hundred-odd
// libraries it depends on, and a machine without FFmpeg plays everything but
// video. The headers still give the types; the libraries opened are those of
// the headers' major versions, so the calls match the types they were built with.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include "platform/core/Result.h"

namespace Engine::Ffmpeg {

// Each function as (library, name); the library is avutil, swscale, avcodec or avformat.
#define SINKHOLE_FFMPEG_FUNCTIONS(X)                                                                                    \
    X(avutil, av_dict_free)                                                                                           \
    X(avutil, av_dict_set)                                                                                            \
    X(avutil, av_frame_alloc)                                                                                         \
    X(avutil, av_frame_free)                                                                                          \
    X(avutil, av_frame_get_buffer)                                                                                    \
    X(avutil, av_frame_make_writable)                                                                                 \
    X(avutil, av_frame_unref)                                                                                         \
    X(avutil, av_get_pix_fmt_name)                                                                                    \
    X(avutil, av_log_set_level)                                                                                       \
    X(avutil, av_strerror)                                                                                            \
    X(swscale, sws_freeContext)                                                                                       \
    X(swscale, sws_getCachedContext)                                                                                  \
    X(swscale, sws_getContext)                                                                                        \
    X(swscale, sws_scale)                                                                                             \
    X(avcodec, av_packet_alloc)                                                                                       \
    X(avcodec, av_packet_free)                                                                                        \
    X(avcodec, av_packet_rescale_ts)                                                                                  \
    X(avcodec, av_packet_unref)                                                                                       \
    X(avcodec, avcodec_alloc_context3)                                                                                \
    X(avcodec, avcodec_find_encoder)                                                                                  \
    X(avcodec, avcodec_flush_buffers)                                                                                 \
    X(avcodec, avcodec_free_context)                                                                                  \
    X(avcodec, avcodec_open2)                                                                                         \
    X(avcodec, avcodec_parameters_from_context)                                                                       \
    X(avcodec, avcodec_parameters_to_context)                                                                         \
    X(avcodec, avcodec_receive_frame)                                                                                 \
    X(avcodec, avcodec_receive_packet)                                                                                \
    X(avcodec, avcodec_send_frame)                                                                                    \
    X(avcodec, avcodec_send_packet)                                                                                   \
    X(avformat, av_find_best_stream)                                                                                  \
    X(avformat, av_guess_frame_rate)                                                                                  \
    X(avformat, av_interleaved_write_frame)                                                                           \
    X(avformat, av_read_frame)                                                                                        \
    X(avformat, av_seek_frame)                                                                                        \
    X(avformat, av_write_trailer)                                                                                     \
    X(avformat, avformat_alloc_output_context2)                                                                       \
    X(avformat, avformat_close_input)                                                                                 \
    X(avformat, avformat_find_stream_info)                                                                            \
    X(avformat, avformat_free_context)                                                                                \
    X(avformat, avformat_index_get_entries_count)                                                                     \
    X(avformat, avformat_index_get_entry)                                                                             \
    X(avformat, avformat_new_stream)                                                                                  \
    X(avformat, avformat_open_input)                                                                                  \
    X(avformat, avformat_write_header)                                                                                \
    X(avformat, avio_closep)                                                                                          \
    X(avformat, avio_open)                                                                                            \
    X(avformat, avio_size)

struct FfmpegApi {
#define SINKHOLE_FFMPEG_POINTER(library, name) decltype(&::name) name = nullptr;
    SINKHOLE_FFMPEG_FUNCTIONS(SINKHOLE_FFMPEG_POINTER)
#undef SINKHOLE_FFMPEG_POINTER

    /// Opens the libraries and takes the functions, once per process (any
    /// thread). The error ("needs FFmpeg, which cannot be loaded: ...") names
    /// the library or function missing; it is the same on every later call.
    static Result<void> Load();
};

/// The functions; only once Load has succeeded.
const FfmpegApi& Api();

}  // namespace Engine::Ffmpeg
