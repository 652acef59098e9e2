/*
 * Runs the part of the web client that does not depend on the backend: it admits requests, keeps
 * the running ones alive and settles them. Get passes an address through the rules and the
 * back-off before Start hands it to the backend; PollFrame then drives Advance. Every transfer
 * leaves through End or CloseAll, which detach it from the backend and clear its client pointer.
 */
#include "platform/web/WebClient.h"

#include <cmath>
#include <iterator>

#include "platform/core/EngineContext.h"
#include "platform/core/Time.h"
#include "platform/web/WebAddress.h"
#include "platform/web/WebTransfer.h"

namespace Engine {
namespace {

// The transfer has no client and is not in running, so releasing its handle cancels nothing.
std::shared_ptr<WebTransfer> FailedAtOnce(std::string url, std::string error) {
    auto transfer = std::make_shared<WebTransfer>();
    transfer->url = std::move(url);
    transfer->done = true;
    transfer->error = std::move(error);
    return transfer;
}

}  // namespace

WebClient& WebClient::Of(EngineContext& context) {
    if (WebClient* client = context.Find<WebClient>()) return *client;
    // The pollers first, so the context tears them down after the client.
    FramePollers& framePollers = context.Ensure<FramePollers>();
    return context.Emplace<WebClient>(framePollers);
}

WebClient* WebClient::Current() {
    EngineContext* context = EngineContext::Active();
    return context ? &Of(*context) : nullptr;
}

WebRequest WebClient::SendGet(std::string url) {
    if (WebClient* client = Current()) return client->Get(std::move(url));
    return WebRequest(FailedAtOnce(std::move(url), "no engine context is active, so there is no web client"));
}

std::string WebClient::AddressProblem(std::string_view url) const {
    return WebAddress::Problem(url, settings.allowInsecureLoopback);
}

WebRequest WebClient::Get(std::string url) {
    if (std::string problem = AddressProblem(url); !problem.empty()) {
        return WebRequest(FailedAtOnce(std::move(url), problem));
    }
    if (const double rest = backOff.Remaining(url, Time::UnscaledTime()); rest > 0.0) {
        // Rounded up, so a rest of 0.2 s reads as 1 s and not 0.
        return WebRequest(FailedAtOnce(std::move(url), "the body of this address was larger than the limit of " +
                                                           std::to_string(settings.maxBodyBytes) + " bytes; it is asked for again in " +
                                                           std::to_string(static_cast<long>(std::ceil(rest))) + " s"));
    }
    auto transfer = std::make_shared<WebTransfer>();
    transfer->url = std::move(url);
    transfer->maxBodyBytes = settings.maxBodyBytes;
    transfer->allowInsecureLoopback = settings.allowInsecureLoopback;
    transfer->maxRedirects = settings.maxRedirects;
    // The url has been moved into the transfer by now, so the failure takes it from there.
    if (std::string problem = Start(*transfer); !problem.empty()) return WebRequest(FailedAtOnce(transfer->url, problem));
    transfer->client = this;
    running.push_back(transfer);
    return WebRequest(std::move(transfer));
}

void WebClient::PollFrame() {
    // Comes before the early return so that leftovers are freed even when nothing runs. A piece
    // holds at most 1 MiB, so a failed 32 MiB body takes about 32 frames.
    if (!dropped.empty()) dropped.pop_back();
    if (running.empty()) return;
    Advance();
}

void WebClient::End(WebTransfer& transfer) {
    // The succeeded flag must be set before End is called, or the body is thrown away. Moving the
    // pieces out first leaves DropBody nothing large to free.
    if (!transfer.succeeded) {
        std::move(transfer.pieces.begin(), transfer.pieces.end(), std::back_inserter(dropped));
        transfer.DropBody();
    }
    transfer.done = true;
    Detach(transfer);
    transfer.client = nullptr;
    // Last: this may drop the final reference to the transfer.
    std::erase_if(running, [&transfer](const std::shared_ptr<WebTransfer>& t) { return t.get() == &transfer; });
}

void WebClient::CloseAll() {
    for (const std::shared_ptr<WebTransfer>& transfer : running) {
        Detach(*transfer);
        transfer->done = true;
        transfer->error = "the web client has closed";
        // A handle may outlive the client; without this its Release would call Cancel through a
        // dangling pointer.
        transfer->client = nullptr;
    }
    running.clear();
}

void WebClient::Cancel(WebTransfer& transfer) {
    if (transfer.client != this || transfer.done) return;
    // End does not set an error text, so it has to be in place before the call.
    transfer.error = "cancelled";
    End(transfer);
}

}  // namespace Engine
