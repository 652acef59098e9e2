// sinkhole-promo: makes the game's promotional clip, drawn by code and
// encoded with FFmpeg, as the build does for the gallery and the sample
// house-ad data.
//
//   sinkhole-promo OUT-FILE [SECONDS]
//
// The clip is 640 x 360 at 30 frames a second, SECONDS long (3 unless given).
// It is written beside OUT-FILE first and renamed into place, so an
// interrupted run never leaves a truncated clip behind. Failures are named on
// stderr and end the program with exit code 1.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/video/VideoEncoder.h"
#include "tools/promo/PromoPicture.h"

namespace {

bool Fail(const std::string& text) {
    std::fprintf(stderr, "sinkhole-promo: %s\n", text.c_str());
    return false;
}

bool Write(const std::filesystem::path& file, double seconds) {
    Engine::VideoEncoderSettings settings;
    const int count = static_cast<int>(seconds * settings.framesPerSecond + 0.5);
    Engine::Result<std::unique_ptr<Engine::VideoEncoder>> encoder = Engine::VideoEncoder::Create(file, settings);
    if (!encoder) return Fail(encoder.ErrorText());
    for (int i = 0; i < count; ++i) {
        const auto picture = Promo::DrawPicture(i, count, settings.width, settings.height);
        if (Engine::Result<void> written = encoder.Value()->WriteFrame(picture); !written) return Fail(written.ErrorText());
    }
    if (Engine::Result<void> finished = encoder.Value()->Finish(); !finished) return Fail(finished.ErrorText());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: sinkhole-promo OUT-FILE [SECONDS]\n");
        return 2;
    }
    const std::filesystem::path file = argv[1];
    const double seconds = argc == 3 ? std::atof(argv[2]) : 3.0;
    if (!(seconds > 0.0 && seconds <= 60.0)) {
        std::fprintf(stderr, "sinkhole-promo: SECONDS must be above 0 and at most 60\n");
        return 2;
    }
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (error) return Fail("the folder of " + file.string() + " was not made: " + error.message()), 1;

    // The partial file keeps the extension, which names the container.
    std::filesystem::path partial = file;
    partial.replace_filename(file.stem().string() + ".part" + file.extension().string());
    if (!Write(partial, seconds)) {
        std::filesystem::remove(partial, error);
        return 1;
    }
    std::filesystem::rename(partial, file, error);
    if (error) return Fail("cannot put " + file.string() + " in place: " + error.message()), 1;
    return 0;
}
