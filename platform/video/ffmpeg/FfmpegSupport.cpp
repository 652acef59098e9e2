/*
 * Turns FFmpeg error codes into text, falling back to the number itself, and limits the library's
 * logging to fatal messages, once per process.
 */
#include "platform/video/ffmpeg/FfmpegSupport.h"

#include <mutex>

extern "C" {
#include <libavutil/error.h>
#include <libavutil/log.h>
}

namespace Engine::Ffmpeg {

std::string ErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    if (av_strerror(code, text, sizeof text) < 0) return "FFmpeg error " + std::to_string(code);
    return text;
}

void QuietLibraryLog() {
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_FATAL); });
}

}  // namespace Engine::Ffmpeg
