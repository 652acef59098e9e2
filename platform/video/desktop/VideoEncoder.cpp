/*
 * Encodes RGBA pictures as MPEG-4 video and writes them into a container through FFmpeg. Create
 * builds an Impl whose Open sets up container, encoder, colour converter and output file, in that
 * order. WriteFrame converts each picture to YUV 4:2:0, numbers it and passes it to Send, which
 * moves whatever packets the encoder has ready into the file. Finish drains the encoder through
 * the same Send, then writes the trailer and closes the file.
 */
#include "platform/video/VideoEncoder.h"

#include <string>

#include "platform/video/desktop/ffmpeg/FfmpegSupport.h"

namespace Engine {

struct VideoEncoder::Impl {
    // Also cleans up after an Open that failed halfway, hence the null checks. The output is
    // closed first because its pointer lives in the context; after a completed Finish it is
    // already null. The context frees the stream too.
    ~Impl() {
        if (format) {
            if (format->pb) Ffmpeg::Api().avio_closep(&format->pb);
            Ffmpeg::Api().avformat_free_context(format);
        }
    }

    Result<void> Open(const std::filesystem::path& file, const VideoEncoderSettings& settings);
    Result<void> Send(const AVFrame* frame);

    AVFormatContext* format = nullptr;
    AVStream* stream = nullptr;
    Ffmpeg::CodecPtr codec;
    Ffmpeg::FramePtr picture;
    Ffmpeg::PacketPtr packet;
    Ffmpeg::ScalerPtr scaler;
    std::int64_t nextPts = 0;
    bool finished = false;
};

Result<void> VideoEncoder::Impl::Open(const std::filesystem::path& file, const VideoEncoderSettings& settings) {
    // YUV 4:2:0 stores colour at half the width and height, so 640 x 360 needs colour planes of
    // 320 x 180; an odd size would not halve evenly.
    if (settings.width <= 0 || settings.height <= 0 || settings.width % 2 || settings.height % 2)
        return Error{"the picture size must be positive and even"};
    if (settings.framesPerSecond <= 0) return Error{"the frame rate must be positive"};
    const std::string name = file.string();
    int code = Ffmpeg::Api().avformat_alloc_output_context2(&format, nullptr, nullptr, name.c_str());
    if (code < 0 || !format) return Error{"no container for '" + name + "': " + Ffmpeg::ErrorText(code)};

    const AVCodec* encoder = Ffmpeg::Api().avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!encoder) return Error{"this FFmpeg build has no MPEG-4 encoder"};
    stream = Ffmpeg::Api().avformat_new_stream(format, nullptr);
    codec.reset(Ffmpeg::Api().avcodec_alloc_context3(encoder));
    picture.reset(Ffmpeg::Api().av_frame_alloc());
    packet.reset(Ffmpeg::Api().av_packet_alloc());
    if (!stream || !codec || !picture || !packet) return Error{"out of memory"};

    codec->width = settings.width;
    codec->height = settings.height;
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick is one picture, so timestamps are plain picture numbers: at 30 per second, number
    // 45 is due at 1.5 seconds.
    codec->time_base = AVRational{1, settings.framesPerSecond};
    codec->framerate = AVRational{settings.framesPerSecond, 1};
    codec->bit_rate = settings.bitRate;
    // At most one second of pictures between key frames, which bounds how far a seek has to
    // decode.
    codec->gop_size = settings.framesPerSecond;
    // Some containers, MP4 among them, keep the codec's headers once for the whole file instead of
    // in the packets. The encoder must know this before it is opened.
    if (format->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if ((code = Ffmpeg::Api().avcodec_open2(codec.get(), encoder, nullptr)) < 0) return Error{"cannot start the encoder: " + Ffmpeg::ErrorText(code)};
    // Copied after opening, because only then does the context hold the headers the encoder made.
    if ((code = Ffmpeg::Api().avcodec_parameters_from_context(stream->codecpar, codec.get())) < 0)
        return Error{"cannot describe the stream: " + Ffmpeg::ErrorText(code)};
    stream->time_base = codec->time_base;
    stream->avg_frame_rate = codec->framerate;

    picture->format = codec->pix_fmt;
    picture->width = settings.width;
    picture->height = settings.height;
    if ((code = Ffmpeg::Api().av_frame_get_buffer(picture.get(), 0)) < 0) return Error{"out of memory: " + Ffmpeg::ErrorText(code)};
    scaler.reset(Ffmpeg::Api().sws_getContext(settings.width, settings.height, AV_PIX_FMT_RGBA, settings.width, settings.height,
                                AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr));
    if (!scaler) return Error{"cannot convert RGBA pictures"};

    // The prefix makes FFmpeg take the rest as a file path, even when the name has a colon that
    // would read as a protocol. Opening comes this late so that a failure in the setup above
    // leaves an existing file untouched.
    const std::string address = "file:" + name;
    if ((code = Ffmpeg::Api().avio_open(&format->pb, address.c_str(), AVIO_FLAG_WRITE)) < 0)
        return Error{"cannot write '" + name + "': " + Ffmpeg::ErrorText(code)};
    AVDictionary* options = nullptr;
    if (settings.indexFirst) Ffmpeg::Api().av_dict_set(&options, "movflags", "+faststart", 0);
    code = Ffmpeg::Api().avformat_write_header(format, &options);
    // Writing the header leaves the options it did not recognise in the dictionary, so it is freed
    // on success and failure alike.
    Ffmpeg::Api().av_dict_free(&options);
    if (code < 0) return Error{"cannot write the header of '" + name + "': " + Ffmpeg::ErrorText(code)};
    return {};
}

// Null tells the encoder that no more pictures come. One picture may yield no packet or several,
// so the loop runs until the encoder wants more input (EAGAIN) or is drained (EOF); both count as
// success.
Result<void> VideoEncoder::Impl::Send(const AVFrame* frame) {
    int code = Ffmpeg::Api().avcodec_send_frame(codec.get(), frame);
    if (code < 0) return Error{"cannot encode a picture: " + Ffmpeg::ErrorText(code)};
    while ((code = Ffmpeg::Api().avcodec_receive_packet(codec.get(), packet.get())) == 0) {
        // Writing the header may have changed the stream's time base. If it became 1/15360,
        // picture 45 at 1/30 turns into 23040.
        Ffmpeg::Api().av_packet_rescale_ts(packet.get(), codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        // Takes over the packet's data and leaves the packet blank, so the same one serves the
        // next round.
        code = Ffmpeg::Api().av_interleaved_write_frame(format, packet.get());
        if (code < 0) return Error{"cannot write a picture: " + Ffmpeg::ErrorText(code)};
    }
    if (code != AVERROR(EAGAIN) && code != AVERROR_EOF) return Error{"cannot encode a picture: " + Ffmpeg::ErrorText(code)};
    return {};
}

Result<std::unique_ptr<VideoEncoder>> VideoEncoder::Create(const std::filesystem::path& file, const VideoEncoderSettings& settings) {
    if (Result<void> started = Ffmpeg::Start(); !started) return Error{started.ErrorText()};
    auto impl = std::make_unique<Impl>();
    if (Result<void> opened = impl->Open(file, settings); !opened) return Error{opened.ErrorText()};
    return std::unique_ptr<VideoEncoder>(new VideoEncoder(std::move(impl)));
}

VideoEncoder::VideoEncoder(std::unique_ptr<Impl> impl) : impl(std::move(impl)) {}

VideoEncoder::~VideoEncoder() = default;

Result<void> VideoEncoder::WriteFrame(std::span<const std::uint8_t> rgba) {
    if (impl->finished) return Error{"the file is already finished"};
    const int width = impl->codec->width;
    const int height = impl->codec->height;
    // Widened before multiplying, so a large size cannot overflow int. A 640 x 360 picture must
    // bring exactly 921600 bytes.
    if (rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return Error{"a picture must have " + std::to_string(width) + " x " + std::to_string(height) + " RGBA pixels"};
    // The encoder may still hold a reference to the previous picture's buffer; in that case the
    // frame gets a new one instead of overwriting it.
    const int code = Ffmpeg::Api().av_frame_make_writable(impl->picture.get());
    if (code < 0) return Error{"out of memory: " + Ffmpeg::ErrorText(code)};
    const std::uint8_t* planes[4] = {rgba.data(), nullptr, nullptr, nullptr};
    const int strides[4] = {width * 4, 0, 0, 0};
    Ffmpeg::Api().sws_scale(impl->scaler.get(), planes, strides, 0, height, impl->picture->data, impl->picture->linesize);
    impl->picture->pts = impl->nextPts++;
    return impl->Send(impl->picture.get());
}

Result<void> VideoEncoder::Finish() {
    if (impl->finished) return {};
    // Set before the steps that can fail, so no later call adds a picture, drains twice or writes
    // a second trailer.
    impl->finished = true;
    if (Result<void> drained = impl->Send(nullptr); !drained) return drained;
    const int code = Ffmpeg::Api().av_write_trailer(impl->format);
    if (code < 0) return Error{"cannot complete the file: " + Ffmpeg::ErrorText(code)};
    // Closing flushes buffered bytes, so a write error, such as a full disk, may only show here.
    if (const int closed = Ffmpeg::Api().avio_closep(&impl->format->pb); closed < 0)
        return Error{"cannot complete the file: " + Ffmpeg::ErrorText(closed)};
    return {};
}

}  // namespace Engine
