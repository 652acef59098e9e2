#include "platform/video/desktop/ffmpeg/FfmpegApi.h"

#include <dlfcn.h>

#include <string>

namespace Engine::Ffmpeg {
namespace {

FfmpegApi api;

/// The file name of FFmpeg's library `name` at the major version of its header.
std::string SharedObject(const char* name, int major) { return std::string("lib") + name + ".so." + std::to_string(major); }

/// Opens the four libraries, each after those it depends on; "" or what is missing.
std::string OpenLibraries(void* (&handles)[4]) {
    const struct {
        const char* name;
        int major;
    } libraries[4] = {{"avutil", LIBAVUTIL_VERSION_MAJOR},
                      {"swscale", LIBSWSCALE_VERSION_MAJOR},
                      {"avcodec", LIBAVCODEC_VERSION_MAJOR},
                      {"avformat", LIBAVFORMAT_VERSION_MAJOR}};
    for (int i = 0; i < 4; ++i) {
        const std::string file = SharedObject(libraries[i].name, libraries[i].major);
        // Never closed: the functions are used until the process ends.
        handles[i] = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handles[i]) {
            const char* reason = dlerror();
            return "needs FFmpeg, which cannot be loaded: " + std::string(reason ? reason : file);
        }
    }
    return "";
}

std::string LoadOnce() {
    void* handles[4] = {};
    if (std::string missing = OpenLibraries(handles); !missing.empty()) return missing;
    void* const avutil = handles[0];
    void* const swscale = handles[1];
    void* const avcodec = handles[2];
    void* const avformat = handles[3];
#define SINKHOLE_FFMPEG_TAKE(library, name)                                                                            \
    api.name = reinterpret_cast<decltype(api.name)>(dlsym(library, #name));                                            \
    if (!api.name) return "needs FFmpeg's function " #name ", missing from lib" #library;
    SINKHOLE_FFMPEG_FUNCTIONS(SINKHOLE_FFMPEG_TAKE)
#undef SINKHOLE_FFMPEG_TAKE
    return "";
}

}  // namespace

Result<void> FfmpegApi::Load() {
    static const std::string problem = LoadOnce();
    if (!problem.empty()) return Error{problem};
    return {};
}

const FfmpegApi& Api() { return api; }

}  // namespace Engine::Ffmpeg
