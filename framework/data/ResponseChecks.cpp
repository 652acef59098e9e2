#include "framework/data/ResponseChecks.h"

#include "platform/core/AsciiText.h"
#include "platform/core/Utf8Text.h"
#include "platform/web/WebRequest.h"

namespace Quorvel::Standard {

std::string ResponseChecks::MediaProblem(const Engine::WebRequest& request) {
    if (!request.Succeeded()) return request.ErrorText();
    if (Engine::StartsWithIgnoringCase(request.ContentType(), "text/html")) return "the server sent an HTML page";
    std::string_view body = request.Text();
    const std::size_t start = body.find_first_not_of(" \t\r\n");
    body = start == std::string_view::npos ? std::string_view{} : body.substr(start);
    if (Engine::StartsWithIgnoringCase(body, "<!doctype html") || Engine::StartsWithIgnoringCase(body, "<html")) return "the body is an HTML page";
    return {};
}

std::string ResponseChecks::TextProblem(const Engine::WebRequest& request) {
    if (std::string problem = MediaProblem(request); !problem.empty()) return problem;
    if (!Engine::IsValidUtf8(request.Text())) return "the body is not UTF-8 text";
    return {};
}

}  // namespace Quorvel::Standard
