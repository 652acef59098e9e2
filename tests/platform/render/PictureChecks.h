#pragma once
// Reading and judging screenshots, for the programs that check them: a picture
// is blank when it has few colours or one colour covers nearly all of it; two
// pictures differ by the share of their pixels that are clearly apart.

#include <memory>

namespace Screenshots {

struct Rgb {
    int r, g, b;
};

struct Picture {
    int width = 0;
    int height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, nullptr};

    Rgb At(int i) const {
        const unsigned char* p = pixels.get() + 3 * i;
        return {p[0], p[1], p[2]};
    }
    int Count() const { return width * height; }
};

/// Reads a PNG file as RGB; false (and a line on stderr) when it cannot.
bool Load(const char* file, Picture& picture);

/// Prints what it measured of `picture` under `name`; true when it is not blank.
bool NotBlank(const char* name, const Picture& picture);

/// The share (0..1) of the pixels in which two pictures of one size are clearly apart.
double DifferentShare(const Picture& a, const Picture& b);

/// Prints "ok" or "FAIL" and what was checked; returns `ok`.
bool Check(bool ok, const char* what);

}  // namespace Screenshots
