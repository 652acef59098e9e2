#pragma once
// How an engine context's web client fetches: which addresses it accepts, its
// time limits and the largest body it keeps. Deployment addresses are https;
// plain http is accepted only for this machine (a test or sample server on
// 127.0.0.1, localhost or ::1) and only while allowInsecureLoopback is on,
// which it is not by default (the DataManager component's field of that name
// turns it on for a scene).

#include <cstddef>

namespace Engine {

struct WebSettings {
    /// Accept http:// to a loopback host (never to any other), also on redirects.
    bool allowInsecureLoopback = false;
    /// Longest wait for the connection (name lookup and TLS included), in seconds.
    long connectTimeoutSeconds = 15;
    /// A transfer slower than lowSpeedBytesPerSecond for lowSpeedSeconds fails,
    /// so a stalled server does not hold a request for ever.
    long lowSpeedBytesPerSecond = 64;
    long lowSpeedSeconds = 20;
    /// The largest body kept, in bytes; a larger one fails without being buffered whole.
    std::size_t maxBodyBytes = 32u * 1024u * 1024u;
    /// Redirects followed before the request fails.
    long maxRedirects = 5;
    /// The most body bytes all transfers together take in one frame (one
    /// delivery of libcurl past it at most); a transfer with more waits for
    /// the next frame, so a fast or endless body never makes a frame long.
    std::size_t maxBytesPerFrame = 256u * 1024u;
};

}  // namespace Engine
