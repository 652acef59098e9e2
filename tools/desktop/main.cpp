// sinkhole-icon: paints the game's icon into a PNG file, as the build does for
// the desktop's menu entry.
//
//   sinkhole-icon OUT-FILE SIZE
//
// The icon is SIZE x SIZE pixels (16 to 1024). It is written beside OUT-FILE
// first and renamed into place, so an interrupted run never leaves a part of a
// picture that the build would take as made. Failures are named on stderr and
// end the program with exit code 1.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/graphics/PngFile.h"
#include "tools/desktop/IconPicture.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: sinkhole-icon OUT-FILE SIZE\n");
        return 2;
    }
    char* end = nullptr;
    const long size = std::strtol(argv[2], &end, 10);
    if (*end != '\0' || size < 16 || size > 1024) {
        std::fprintf(stderr, "sinkhole-icon: SIZE must be a whole number from 16 to 1024, got '%s'\n", argv[2]);
        return 2;
    }
    const std::filesystem::path file = argv[1];
    std::filesystem::path partial = file;
    partial += ".part";
    const Engine::Bitmap icon = Icon::PaintIcon(static_cast<int>(size));
    if (const Engine::Result<void> written = Engine::WritePng(partial, icon.Width(), icon.Height(), icon.Bytes()); !written) {
        std::fprintf(stderr, "sinkhole-icon: %s\n", written.ErrorText().c_str());
        return 1;
    }
    std::error_code error;
    std::filesystem::rename(partial, file, error);
    if (error) {
        std::fprintf(stderr, "sinkhole-icon: cannot rename %s to %s: %s\n", partial.c_str(), file.c_str(), error.message().c_str());
        return 1;
    }
    return 0;
}
