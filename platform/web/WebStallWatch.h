#pragma once
// The time limits of WebSettings for a backend that does not keep them
// itself (the browser's fetch has none; libcurl keeps them on the desktop).
// A transfer has stalled when no response (its status and headers) came
// within connectTimeoutSeconds of its start, or when, once it answered, fewer
// than lowSpeedBytesPerSecond * lowSpeedSeconds body bytes arrived over a span
// of lowSpeedSeconds: the spans follow each other from the response on.
// Times are seconds of real (unscaled) time as the frame loop counts it.

#include <cstddef>
#include <string>

#include "platform/web/WebSettings.h"

namespace Engine {

class WebStallWatch {
public:
    /// The transfer starts at `now` under `settings`' limits.
    void Start(const WebSettings& settings, double now);
    /// The response has arrived by `now`; later calls change nothing.
    void Responded(double now);
    /// `bytes` body bytes have arrived in all so far.
    void Received(std::size_t bytes) { received = bytes; }
    /// Why the transfer has stalled at `now`, or "" while it may go on.
    [[nodiscard]] std::string Problem(double now);

private:
    double connectSeconds = 0.0;
    double spanSeconds = 0.0;
    double spanBytes = 0.0;
    long bytesPerSecond = 0;
    double startedAt = 0.0;
    bool responded = false;
    double spanStart = 0.0;
    std::size_t spanStartBytes = 0;
    std::size_t received = 0;
};

}  // namespace Engine
