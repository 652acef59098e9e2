#pragma once
// The state of one GET shared by its WebRequest handle and the web client
// that runs it. Internal to the web library.

#include <array>
#include <cstddef>
#include <string>

namespace Engine {

class WebClient;

struct WebTransfer {
    std::string url;
    /// The libcurl easy handle while the transfer runs (kept untyped so that
    /// no header outside this library's sources sees libcurl).
    void* easy = nullptr;
    /// The client running it; cleared when the client goes first.
    WebClient* client = nullptr;
    std::size_t maxBodyBytes = 0;
    bool allowInsecureLoopback = false;
    long maxRedirects = 0;
    long redirects = 0;

    std::string body;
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
