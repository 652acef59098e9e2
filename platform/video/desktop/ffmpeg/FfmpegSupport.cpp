/*
 * Turns FFmpeg error codes into text and readies the library for use; Start must succeed before
 * ErrorText, which calls through the loaded function table.
 */
#include "platform/video/desktop/ffmpeg/FfmpegSupport.h"

#include <mutex>


namespace Engine::Ffmpeg {

std::string ErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    if (Api().av_strerror(code, text, sizeof text) < 0) return "FFmpeg error " + std::to_string(code);
    return text;
}

Result<void> Start() {
    if (Result<void> loaded = FfmpegApi::Load(); !loaded) return loaded;
    static std::once_flag once;
    std::call_once(once, [] { Api().av_log_set_level(AV_LOG_FATAL); });
    return {};
}

}  // namespace Engine::Ffmpeg
