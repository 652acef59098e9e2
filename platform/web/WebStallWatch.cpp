/*
 * Judges a transfer in two phases: waiting for the response, then body bytes per span. Start comes
 * first; the caller then reports progress and asks Problem regularly, as there is no timer here.
 */
#include "platform/web/WebStallWatch.h"

namespace Engine {

void WebStallWatch::Start(const WebSettings& settings, double now) {
    connectSeconds = static_cast<double>(settings.connectTimeoutSeconds);
    spanSeconds = static_cast<double>(settings.lowSpeedSeconds);
    bytesPerSecond = settings.lowSpeedBytesPerSecond;
    spanBytes = static_cast<double>(settings.lowSpeedBytesPerSecond) * spanSeconds;
    startedAt = now;
    responded = false;
    received = 0;
}

void WebStallWatch::Responded(double now) {
    // A repeated call would otherwise restart the span and hide a stall.
    if (responded) return;
    responded = true;
    spanStart = now;
    // No body byte comes before the response: those already seen (when both
    // arrived between two checks) belong to the first span.
    spanStartBytes = 0;
}

std::string WebStallWatch::Problem(double now) {
    if (!responded) {
        if (now - startedAt < connectSeconds) return {};
        return "no response within " + std::to_string(static_cast<long>(connectSeconds)) + " s";
    }
    if (now - spanStart < spanSeconds) return {};
    const std::size_t spanReceived = received > spanStartBytes ? received - spanStartBytes : 0;
    // With 64 bytes/s over 20 s a span needs 1280 bytes; 1279 fail.
    if (static_cast<double>(spanReceived) < spanBytes) {
        return "the transfer was slower than " + std::to_string(bytesPerSecond) + " bytes/s for " +
               std::to_string(static_cast<long>(spanSeconds)) + " s";
    }
    // The next span starts at this check, so earlier bytes cannot make up for a later stall.
    spanStart = now;
    spanStartBytes = received;
    return {};
}

}  // namespace Engine
