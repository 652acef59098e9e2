#include "platform/video/desktop/ffmpeg/VideoFile.h"

#include <algorithm>

namespace Engine::Ffmpeg {
namespace {

// A file whose packets fail this many times in a row holds no usable picture;
// giving up then keeps a garbage file from spinning the decoder.
constexpr int MaximumFailuresInARow = 64;

}  // namespace

Result<std::unique_ptr<VideoFile>> VideoFile::Open(const std::filesystem::path& file) {
    if (Result<void> started = Start(); !started) return Error{started.ErrorText()};
    std::unique_ptr<VideoFile> video(new VideoFile());
    if (Result<void> opened = video->OpenStream(file); !opened) return Error{opened.ErrorText()};
    return video;
}

VideoFile::~VideoFile() {
    if (format) Api().avformat_close_input(&format);
}

Result<void> VideoFile::OpenStream(const std::filesystem::path& file) {
    // The "file:" prefix keeps a path with a colon from naming a protocol, and
    // the white list keeps nested references (playlists, references inside a
    // container) from leaving the local disk.
    AVDictionary* options = nullptr;
    Api().av_dict_set(&options, "protocol_whitelist", "file", 0);
    const std::string address = "file:" + file.string();
    int code = Api().avformat_open_input(&format, address.c_str(), nullptr, &options);
    Api().av_dict_free(&options);
    if (code < 0) return Error{"cannot be opened: " + ErrorText(code)};
    if ((code = Api().avformat_find_stream_info(format, nullptr)) < 0) return Error{"has no readable streams: " + ErrorText(code)};

    const AVCodec* decoder = nullptr;
    streamIndex = Api().av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (streamIndex == AVERROR_DECODER_NOT_FOUND) return Error{"has a video stream in a format this build cannot decode"};
    if (streamIndex < 0) return Error{"holds no video stream"};
    AVStream* stream = format->streams[streamIndex];

    codec.reset(Api().avcodec_alloc_context3(decoder));
    if (!codec) return Error{"cannot be decoded: out of memory"};
    if ((code = Api().avcodec_parameters_to_context(codec.get(), stream->codecpar)) < 0)
        return Error{"cannot be decoded: " + ErrorText(code)};
    codec->thread_count = 1;
    if ((code = Api().avcodec_open2(codec.get(), decoder, nullptr)) < 0) return Error{"cannot be decoded: " + ErrorText(code)};

    width = codec->width;
    height = codec->height;
    if (width <= 0 || height <= 0) return Error{"has a video stream without a picture size"};
    if (width > MaximumSide || height > MaximumSide)
        return Error{"is too large: " + std::to_string(width) + " x " + std::to_string(height) + " (at most " +
                     std::to_string(MaximumSide) + " on a side)"};
    if (Result<void> complete = CheckComplete(); !complete) return complete;

    const AVRational rate = Api().av_guess_frame_rate(format, stream, nullptr);
    if (rate.num > 0 && rate.den > 0) frameDuration = av_q2d(av_inv_q(rate));
    timeBase = av_q2d(stream->time_base);
    startPts = stream->start_time;

    packet.reset(Api().av_packet_alloc());
    picture.reset(Api().av_frame_alloc());
    if (!packet || !picture) return Error{"cannot be decoded: out of memory"};
    return {};
}

Result<void> VideoFile::CheckComplete() const {
    // A container with an index (MP4, MOV, Matroska ...) says where each
    // picture lies. One that points past the end of the file was cut short, as
    // an interrupted download is: it would play a part and then stop or loop early.
    const std::int64_t size = format->pb ? Api().avio_size(format->pb) : -1;
    if (size <= 0) return {};
    AVStream* stream = format->streams[streamIndex];
    std::int64_t end = 0;
    const int entries = Api().avformat_index_get_entries_count(stream);
    for (int i = 0; i < entries; ++i) {
        if (const AVIndexEntry* entry = Api().avformat_index_get_entry(stream, i)) end = std::max(end, entry->pos + entry->size);
    }
    if (end > size)
        return Error{"is truncated: its index reaches byte " + std::to_string(end) + " of a file of " + std::to_string(size)};
    return {};
}

VideoFile::Outcome VideoFile::DecodeNext(VideoFrame& frame) {
    while (true) {
        int code = Api().avcodec_receive_frame(codec.get(), picture.get());
        if (code == 0) {
            failuresInARow = 0;
            const bool converted = Convert(*picture, frame);
            Api().av_frame_unref(picture.get());
            return converted ? Outcome::Frame : Outcome::Failed;
        }
        if (code == AVERROR_EOF) return Outcome::End;
        if (code != AVERROR(EAGAIN)) {
            // A picture that fails to decode is skipped, as players do.
            lastError = "a picture failed to decode: " + ErrorText(code);
            if (++failuresInARow >= MaximumFailuresInARow) return Outcome::Failed;
            continue;
        }
        if (draining) return Outcome::End;

        code = Api().av_read_frame(format, packet.get());
        if (code == AVERROR_EOF) {
            draining = true;
            Api().avcodec_send_packet(codec.get(), nullptr);
            continue;
        }
        if (code < 0) {
            lastError = "cannot be read on: " + ErrorText(code);
            return Outcome::Failed;
        }
        if (packet->stream_index == streamIndex) {
            code = Api().avcodec_send_packet(codec.get(), packet.get());
            if (code < 0 && code != AVERROR(EAGAIN)) {
                lastError = "a packet failed to decode: " + ErrorText(code);
                if (++failuresInARow >= MaximumFailuresInARow) {
                    Api().av_packet_unref(packet.get());
                    return Outcome::Failed;
                }
            }
        }
        Api().av_packet_unref(packet.get());
    }
}

bool VideoFile::Convert(const AVFrame& source, VideoFrame& frame) {
    frame.width = width;
    frame.height = height;
    frame.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    // A picture of another size than the stream's (a resolution change inside
    // the stream) is scaled to the stream's, so every frame fits the texture.
    scaler.reset(Api().sws_getCachedContext(scaler.release(), source.width, source.height, static_cast<AVPixelFormat>(source.format),
                                      width, height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler) {
        const char* name = Api().av_get_pix_fmt_name(static_cast<AVPixelFormat>(source.format));
        lastError = std::string("has pictures in a pixel format that cannot be converted: ") + (name ? name : "unknown");
        return false;
    }
    std::uint8_t* planes[4] = {frame.pixels.data(), nullptr, nullptr, nullptr};
    int strides[4] = {width * 4, 0, 0, 0};
    Api().sws_scale(scaler.get(), source.data, source.linesize, 0, source.height, planes, strides);

    std::int64_t pts = source.best_effort_timestamp;
    double time;
    if (pts == AV_NOPTS_VALUE) {
        time = lastTime < 0.0 ? 0.0 : lastTime + frameDuration;
    } else {
        if (startPts == AV_NOPTS_VALUE) startPts = pts;
        time = static_cast<double>(pts - startPts) * timeBase;
    }
    // Times only grow within a pass, even when a stream's stamps do not.
    if (lastTime >= 0.0 && time <= lastTime) time = lastTime + frameDuration;
    frame.time = std::max(time, 0.0);
    lastTime = frame.time;
    return true;
}

Result<void> VideoFile::Rewind() {
    const std::int64_t target = startPts == AV_NOPTS_VALUE ? 0 : startPts;
    const int code = Api().av_seek_frame(format, streamIndex, target, AVSEEK_FLAG_BACKWARD);
    if (code < 0) return Error{"cannot go back to its start: " + ErrorText(code)};
    Api().avcodec_flush_buffers(codec.get());
    draining = false;
    lastTime = -1.0;
    return {};
}

}  // namespace Engine::Ffmpeg
