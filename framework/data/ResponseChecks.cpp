/*
 * Decides whether a finished request holds a text or a video worth keeping, and answers with a
 * reason, where an empty string means accepted. MediaProblem comes first for both kinds and turns
 * away failures and HTML pages; then the text check looks at the encoding and the video check at
 * the opening bytes. No state is kept between calls, and the caller must wait for the request to
 * finish first.
 */
#include "framework/data/ResponseChecks.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/AsciiText.h"
#include "platform/core/Utf8Text.h"
#include "platform/web/WebRequest.h"

namespace Quorvel::Standard {

std::string ResponseChecks::MediaProblem(const Engine::WebRequest& request) {
    if (!request.Succeeded()) return request.ErrorText();
    if (Engine::StartsWithIgnoringCase(request.ContentType(), "text/html")) return "the server sent an HTML page";
    std::string_view body = request.Text();
    const std::size_t start = body.find_first_not_of(" \t\r\n");
    // A blank body has no start position, and substr would throw on npos, so it becomes an empty
    // view.
    body = start == std::string_view::npos ? std::string_view{} : body.substr(start);
    // Catches pages served under another content type. "<html" is left open so that a tag with
    // attributes matches too.
    if (Engine::StartsWithIgnoringCase(body, "<!doctype html") || Engine::StartsWithIgnoringCase(body, "<html")) return "the body is an HTML page";
    return {};
}

bool ResponseChecks::HasVideoSignature(std::span<const std::uint8_t> bytes) {
    const auto at = [&bytes](std::size_t offset, std::string_view signature) {
        return bytes.size() >= offset + signature.size() &&
               std::equal(signature.begin(), signature.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                          [](char expected, std::uint8_t byte) { return static_cast<std::uint8_t>(expected) == byte; });
    };
    // MP4 and QuickTime files open with a box: a 4-byte size, then its type.
    for (const std::string_view box : {"ftyp", "moov", "mdat", "free", "skip", "wide"}) {
        if (at(4, box)) return true;
    }
    constexpr std::size_t TransportPacket = 188;
    // The transport sync is a single byte, so it must appear again one packet later. The last
    // signature starts with a zero byte and needs its explicit length: as a plain literal it would
    // be empty and match anything.
    return at(0, "\x1A\x45\xDF\xA3") || at(0, "OggS") || (at(0, "RIFF") && at(8, "AVI ")) ||
           (at(0, "\x47") && at(TransportPacket, "\x47")) || at(0, std::string_view("\x00\x00\x01\xBA", 4));
}

std::string ResponseChecks::VideoProblem(const Engine::WebRequest& request) {
    if (std::string problem = MediaProblem(request); !problem.empty()) return problem;
    if (!HasVideoSignature(request.Bytes())) return "the body is not a video file (no container signature)";
    return {};
}

std::string ResponseChecks::TextProblem(const Engine::WebRequest& request) {
    if (std::string problem = MediaProblem(request); !problem.empty()) return problem;
    if (!Engine::IsValidUtf8(request.Text())) return "the body is not UTF-8 text";
    return {};
}

}  // namespace Quorvel::Standard
