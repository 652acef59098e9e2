#pragma once
// The HTTP(S) client of one engine context. On the desktop it runs on
// libcurl's multi interface: every request of the context runs in one multi
// handle that the frame loop advances once per frame (the client is a
// FramePoller of its context), so no call blocks the main thread and no
// thread of ours is needed. In the browser each request is a fetch of the
// browser's (emscripten_fetch) that the same frame poll watches and settles,
// so callers see no difference. A scene stepped by hand advances its
// downloads with each step.
//
// Only http and https are spoken, on redirects too: on the desktop the client
// follows each redirect itself after checking its address against
// WebAddress::Problem and the context's WebSettings (read when a request
// starts); the browser follows redirects itself, within its own rules (no
// http from an https page, at most 20 hops). A status outside 2xx, a body over the size limit, a connection not
// made within the connect timeout and a stalled transfer are failures. The
// bodies take at most WebSettings::maxBytesPerFrame a frame, and an address
// that sent a body over the limit rests (WebBackOff): asked for meanwhile, it
// fails at once without a request.
//
// The client is created in its context on first use (Of, Current) and lives
// as long as the context; requests still running when it goes fail with
// "the web client has closed". Main thread only.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/FramePollers.h"
#include "platform/web/WebBackOff.h"
#include "platform/web/WebRequest.h"
#include "platform/web/WebSettings.h"

namespace Engine {

class EngineContext;
struct WebTransfer;

class WebClient final : public FramePoller {
public:
    /// Use Of(context); public for the context's Emplace.
    explicit WebClient(FramePollers& pollers);
    ~WebClient() override;
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    /// `context`'s client, created (with the context's FramePollers) on first use.
    static WebClient& Of(EngineContext& context);
    /// The active context's client, created on first use; nullptr when no context is active.
    [[nodiscard]] static WebClient* Current();
    /// Get(url) on the active context's client; with no active context the
    /// request is done at once and failed, saying so.
    [[nodiscard]] static WebRequest SendGet(std::string url);

    /// Starts a GET of `url`. A refused address gives a request that is done
    /// and failed at once with the reason; otherwise it runs from the next frame.
    [[nodiscard]] WebRequest Get(std::string url);

    /// Why Get refuses `url` with the current settings (WebAddress::Problem),
    /// or "": callers that take addresses from data check them by this rule.
    [[nodiscard]] std::string AddressProblem(std::string_view url) const;

    WebSettings& Settings() { return settings; }
    const WebSettings& Settings() const { return settings; }

    /// Transfers started and not yet done.
    [[nodiscard]] std::size_t InFlight() const { return running.size(); }

    /// Advances every transfer and finishes those that are done.
    void PollFrame() override;

    /// Stops a running transfer of this client and marks it failed ("cancelled").
    /// Called by WebRequest when it is released early.
    void Cancel(WebTransfer& transfer);

private:
    // Shared by both backends (WebClient.cpp) and the backend's own
    // (desktop/WebClient.cpp on libcurl, browser/WebClient.cpp on fetch).

    /// Hands a new transfer to the backend; why it cannot start, or "".
    std::string Start(WebTransfer& transfer);
    /// Advances the running transfers (there is one at least) and settles those that are done.
    void Advance();
    /// Settles a transfer the backend has finished with `result` (libcurl's
    /// result code; the HTTP status in the browser): on the desktop a redirect
    /// to an accepted address is followed, anything else ends it.
    void Finish(WebTransfer& transfer, int result);
    /// Restarts `transfer` at `location` (libcurl only); false (error set) when it cannot.
    bool Follow(WebTransfer& transfer, const std::string& location);
    /// Marks it done (a failure loses its body) and lets it go.
    void End(WebTransfer& transfer);
    void Detach(WebTransfer& transfer);
    /// Fails every running transfer ("the web client has closed"), for the end of the client.
    void CloseAll();

    FramePollers& pollers;
    /// libcurl's multi handle on the desktop; the browser's fetches need none.
    void* multi = nullptr;
    WebSettings settings;
    /// Body bytes the transfers may still take this frame (WebSettings::maxBytesPerFrame).
    std::size_t frameBytesLeft = 0;
    WebBackOff backOff;
    /// Bodies of failed transfers, let go one piece a frame: freeing tens of
    /// megabytes at once would cost the frame milliseconds.
    std::vector<std::string> dropped;
    std::vector<std::shared_ptr<WebTransfer>> running;
};

}  // namespace Engine
