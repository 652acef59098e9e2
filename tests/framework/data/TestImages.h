#pragma once
// Encoded pictures for the image tests: PNG, JPEG with its usual JFIF header,
// and the same JPEG opening with an EXIF segment instead, as cameras write it.

#include <string>

namespace Testing {

/// A `width` x `height` PNG whose pixels are opaque red.
std::string PngBytes(int width, int height);
/// A `width` x `height` JPEG (JFIF) of opaque green.
std::string JfifBytes(int width, int height);
/// JfifBytes with its APP0 (JFIF) segment replaced by an APP1 (EXIF) one.
std::string ExifBytes(int width, int height);

}  // namespace Testing
