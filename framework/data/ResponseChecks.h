#pragma once
// What a finished download must be before the data routines keep it. A
// network's log-in portal answers any address with an HTML page and status
// 200, so a page of HTML is never taken for a data text or a video.

#include <cstdint>
#include <span>
#include <string>

namespace Engine {
class WebRequest;
}

namespace Quorvel::Standard {

class ResponseChecks {
public:
    /// Why `request` gives no usable body, or "": it failed, or it is an HTML
    /// page (served as text/html, or opening with "<!DOCTYPE html" or "<html").
    [[nodiscard]] static std::string MediaProblem(const Engine::WebRequest& request);
    /// MediaProblem, and also a body that is no UTF-8 text.
    [[nodiscard]] static std::string TextProblem(const Engine::WebRequest& request);
    /// MediaProblem, and also a body that does not open like a video file
    /// (HasVideoSignature): an empty body, garbage or an error text is no clip.
    [[nodiscard]] static std::string VideoProblem(const Engine::WebRequest& request);
    /// True when `bytes` open with the signature of a video container: MP4 or
    /// QuickTime (a box type at byte 4), Matroska or WebM, Ogg, AVI, an MPEG
    /// transport stream (sync bytes 188 apart) or an MPEG program stream.
    [[nodiscard]] static bool HasVideoSignature(std::span<const std::uint8_t> bytes);
};

}  // namespace Quorvel::Standard
