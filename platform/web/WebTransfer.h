#pragma once
// The state of one GET shared by its WebRequest handle and the web client
// that runs it. Internal to the web library.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/web/WebStallWatch.h"

namespace Engine {

class WebClient;

struct WebTransfer {
    std::string url;
    /// The backend's handle while the transfer runs: libcurl's easy handle, or
    /// the browser's emscripten_fetch_t (kept untyped so that no header
    /// outside this library's sources sees either).
    void* easy = nullptr;
    /// The client running it; cleared when the client goes first.
    WebClient* client = nullptr;
    std::size_t maxBodyBytes = 0;
    /// The client's body bytes left for this frame, shared by its transfers.
    std::size_t* frameBytesLeft = nullptr;
    /// The body writer paused the transfer for the frame's budget; the client resumes it next frame.
    bool paused = false;
    bool allowInsecureLoopback = false;
    /// The time limits where the backend keeps none (the browser's fetch).
    WebStallWatch watch;
    long maxRedirects = 0;
    long redirects = 0;

    /// The body as it arrives, in pieces of at most PieceBytes: a growing body
    /// is never copied whole, so no frame pays for its size.
    std::vector<std::string> pieces;
    /// Bytes received (a redirect's too, which are counted and not kept).
    std::size_t received = 0;
    /// The body of a success as one text, joined from the pieces when it is first read.
    std::string body;
    static constexpr std::size_t PieceBytes = 1024u * 1024u;

    /// Keeps `size` bytes at `data` at the end of the pieces.
    void Append(const char* data, std::size_t size) {
        while (size > 0) {
            if (pieces.empty() || pieces.back().size() == PieceBytes) pieces.emplace_back().reserve(PieceBytes);
            const std::size_t taken = std::min(size, PieceBytes - pieces.back().size());
            pieces.back().append(data, taken);
            data += taken;
            size -= taken;
        }
    }
    /// The body, joined once from its pieces (which are let go).
    const std::string& Body() {
        if (!pieces.empty()) {
            body.reserve(received);
            for (const std::string& piece : pieces) body += piece;
            pieces.clear();
        }
        return body;
    }
    /// Drops whatever was received.
    void DropBody() {
        pieces.clear();
        body.clear();
        received = 0;
    }
    /// The Content-Type of a successful response; empty when the server gave none.
    std::string contentType;
    long status = 0;
    bool done = false;
    bool succeeded = false;
    std::string error;
    /// Set by the body writer when it stops the transfer, to say why.
    bool bodyTooLarge = false;
    bool statusRefused = false;
    std::array<char, 256> curlError{};
};

}  // namespace Engine
