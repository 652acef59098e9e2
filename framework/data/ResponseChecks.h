#pragma once
// What a finished download must be before the data routines keep it. A
// network's log-in portal answers any address with an HTML page and status
// 200, so a page of HTML is never taken for a data text or a video.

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
};

}  // namespace Quorvel::Standard
