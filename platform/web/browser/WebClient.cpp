#include "platform/web/WebClient.h"

#include <emscripten.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/web/WebTransfer.h"

// Stops the XMLHttpRequest behind the fetch with the id `id` (counted from 1)
// and unhooks its handlers. emscripten_fetch_close frees the fetch without
// stopping its request, whose handlers would go on writing the progress and
// the outcome into the freed memory.
EM_JS(void, JsAbortFetch, (unsigned int id), {
    var request = Fetch.xhrs[id - 1];
    if (!request) return;
    request.onload = request.onerror = request.ontimeout = request.onprogress = request.onreadystatechange = null;
    request.abort();
});

namespace Engine {
namespace {

// XMLHttpRequest's ready states, which the fetch mirrors.
constexpr unsigned short HeadersReceived = 2;
constexpr unsigned short Done = 4;

emscripten_fetch_t* FetchOf(const WebTransfer& transfer) { return static_cast<emscripten_fetch_t*>(transfer.easy); }

/// Body bytes the fetch has so far: while it loads, the progress it reports
/// (its data stays in the browser until it is done); once done, the body.
std::size_t BytesSoFar(const emscripten_fetch_t& fetch) {
    return static_cast<std::size_t>(fetch.readyState == Done ? fetch.numBytes : fetch.dataOffset + fetch.numBytes);
}

/// The Content-Type among the response headers ("name: value" lines); empty when none.
std::string ContentType(emscripten_fetch_t* fetch) {
    const std::size_t length = emscripten_fetch_get_response_headers_length(fetch);
    if (length == 0) return {};
    std::string headers(length + 1, '\0');
    emscripten_fetch_get_response_headers(fetch, headers.data(), headers.size());
    headers.resize(length);
    std::string_view rest = headers;
    constexpr std::string_view Name = "content-type:";
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (line.size() < Name.size() ||
            !std::equal(Name.begin(), Name.end(), line.begin(),
                        [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); })) {
            continue;
        }
        line.remove_prefix(Name.size());
        const std::size_t first = line.find_first_not_of(" \t");
        const std::size_t last = line.find_last_not_of(" \t\r");
        if (first == std::string_view::npos) return {};
        return std::string(line.substr(first, last - first + 1));
    }
    return {};
}

std::string TooLarge(const WebTransfer& transfer) {
    return "the body is larger than the limit of " + std::to_string(transfer.maxBodyBytes) + " bytes";
}

}  // namespace

WebClient::WebClient(FramePollers& framePollers) : pollers(framePollers) { pollers.Add(*this); }

WebClient::~WebClient() {
    pollers.Remove(*this);
    CloseAll();
}

std::string WebClient::Start(WebTransfer& transfer) {
    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, "GET");
    // From the network into memory only: REPLACE skips emscripten's look in
    // its IndexedDB copy first, whose miss would show as a finished 404 to
    // the poll until the download starts. No XMLHttpRequest timeout either:
    // the frame poll keeps WebSettings' limits (WebStallWatch).
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_REPLACE;
    emscripten_fetch_t* fetch = emscripten_fetch(&attributes, transfer.url.c_str());
    if (!fetch) return "the browser's fetch did not start";
    transfer.easy = fetch;
    transfer.watch.Start(settings, Time::UnscaledTime());
    return {};
}

void WebClient::Advance() {
    frameBytesLeft = settings.maxBytesPerFrame;
    const double now = Time::UnscaledTime();
    // A copy: settling a transfer takes it out of the running ones.
    for (const std::shared_ptr<WebTransfer>& transfer : std::vector<std::shared_ptr<WebTransfer>>(running)) {
        emscripten_fetch_t* fetch = FetchOf(*transfer);
        if (!fetch) continue;
        transfer->watch.Received(BytesSoFar(*fetch));
        if (fetch->readyState >= HeadersReceived) transfer->watch.Responded(now);
        if (fetch->readyState == Done) {
            Finish(*transfer, fetch->status);
            continue;
        }
        // A body announced or arriving over the limit stops at once, before
        // the browser has loaded it whole.
        if (std::max<std::uint64_t>(fetch->totalBytes, BytesSoFar(*fetch)) > transfer->maxBodyBytes) {
            backOff.Oversized(transfer->url, now);
            transfer->error = TooLarge(*transfer);
            End(*transfer);
        } else if (std::string stalled = transfer->watch.Problem(now); !stalled.empty()) {
            transfer->error = std::move(stalled);
            End(*transfer);
        }
    }
}

// `result` is the final HTTP status; 0 when the browser got no response it
// lets the page read (no connection, a refused certificate, a server that
// does not allow this page's origin, too many redirects).
void WebClient::Finish(WebTransfer& transfer, int result) {
    emscripten_fetch_t* fetch = FetchOf(transfer);
    transfer.status = result;
    if (result == 0) {
        transfer.error = "the browser could not fetch the address (no connection, or the server does not let this page read it)";
    } else if (result < 200 || result > 299) {
        transfer.error = "HTTP status " + std::to_string(result);
    } else if (fetch->numBytes > transfer.maxBodyBytes) {
        backOff.Oversized(transfer.url, Time::UnscaledTime());
        transfer.error = TooLarge(transfer);
    } else {
        // The body moves into the transfer's pieces within the frame's budget
        // of bytes; the rest waits for the next frames.
        const std::size_t size = static_cast<std::size_t>(fetch->numBytes);
        const std::size_t taken = std::min(size - transfer.received, frameBytesLeft);
        transfer.Append(fetch->data + transfer.received, taken);
        transfer.received += taken;
        frameBytesLeft -= taken;
        if (transfer.received < size) return;
        transfer.contentType = ContentType(fetch);
        transfer.succeeded = true;
        backOff.Succeeded(transfer.url);
    }
    End(transfer);
}

void WebClient::Detach(WebTransfer& transfer) {
    emscripten_fetch_t* fetch = FetchOf(transfer);
    if (!fetch) return;
    JsAbortFetch(fetch->id);
    if (emscripten_fetch_close(fetch) != EMSCRIPTEN_RESULT_SUCCESS) {
        Log::Error("the web client cannot close the fetch of ", transfer.url);
    }
    transfer.easy = nullptr;
}

}  // namespace Engine
