#include "platform/web/WebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/web/WebAddress.h"
#include "platform/web/WebTransfer.h"

namespace Engine {
namespace {

CURLM* Multi(void* handle) { return static_cast<CURLM*>(handle); }

void InitialiseCurl() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
            Log::Error("libcurl cannot be initialised: ", curl_easy_strerror(code));
        }
    });
}

/// Collects the body. A redirect's body is read and dropped (up to the size
/// limit); any other status outside 2xx, and a body outgrowing the limit,
/// stop the transfer at once (by taking fewer bytes than given), so neither an
/// error page nor an oversized body is kept.
std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<WebTransfer*>(user);
    const std::size_t bytes = size * count;
    long status = 0;
    curl_easy_getinfo(static_cast<CURL*>(transfer.easy), CURLINFO_RESPONSE_CODE, &status);
    const bool redirect = status >= 300 && status <= 399;
    if (!redirect && (status < 200 || status > 299)) {
        transfer.statusRefused = true;
        return 0;
    }
    if (bytes > transfer.maxBodyBytes - std::min(transfer.maxBodyBytes, transfer.received)) {
        transfer.bodyTooLarge = true;
        return 0;
    }
    if (transfer.frameBytesLeft) {
        // libcurl keeps the bytes of a paused transfer and hands them over again once it is resumed.
        if (*transfer.frameBytesLeft == 0) {
            transfer.paused = true;
            return CURL_WRITEFUNC_PAUSE;
        }
        *transfer.frameBytesLeft -= std::min(bytes, *transfer.frameBytesLeft);
    }
    transfer.received += bytes;  // a redirect's body is counted against the limit, not kept
    if (!redirect) transfer.Append(data, bytes);
    return bytes;
}

/// Sets up the easy handle; false (with the reason in `error`) when libcurl refuses an option.
bool Configure(CURL* easy, WebTransfer& transfer, const WebSettings& settings, std::string& error) {
    // Redirects are followed by the client itself, one checked hop at a time
    // (Finish); libcurl is held to http and https in any case.
    const char* protocols = "http,https";
    const auto curlOption = [&](CURLcode code, const char* what) {
        if (code == CURLE_OK) return true;
        error = std::string("cannot set ") + what + ": " + curl_easy_strerror(code);
        return false;
    };
    return curlOption(curl_easy_setopt(easy, CURLOPT_URL, transfer.url.c_str()), "the address") &&
           curlOption(curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, protocols), "the protocols") &&
           curlOption(curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, protocols), "the redirect protocols") &&
           curlOption(curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L), "redirects") &&
           curlOption(curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, settings.connectTimeoutSeconds), "the connect timeout") &&
           curlOption(curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, settings.lowSpeedBytesPerSecond), "the low-speed limit") &&
           curlOption(curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, settings.lowSpeedSeconds), "the low-speed time") &&
           curlOption(curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings.maxBodyBytes)),
                      "the size limit") &&
           curlOption(curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L), "no signals") &&
           // A transfer let go while its name lookup runs leaves the lookup's
           // thread behind instead of joining it: a resolver that never answers
           // would otherwise hold a cancel, or the client's close, for its
           // whole timeout (seconds). The thread ends on its own, or with the process.
           curlOption(curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L), "the quick exit") &&
           curlOption(curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, ""), "the encodings") &&
           curlOption(curl_easy_setopt(easy, CURLOPT_USERAGENT, "Sinkhole"), "the user agent") &&
           curlOption(curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody), "the body writer") &&
           curlOption(curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer), "the body writer's data") &&
           curlOption(curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.curlError.data()), "the error buffer") &&
           curlOption(curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer), "the transfer");
}

}  // namespace

WebClient::WebClient(FramePollers& framePollers) : pollers(framePollers) {
    InitialiseCurl();
    multi = curl_multi_init();
    if (!multi) Log::Error("the web client cannot start: libcurl gave no multi handle");
    pollers.Add(*this);
}

WebClient::~WebClient() {
    pollers.Remove(*this);
    CloseAll();
    if (multi) curl_multi_cleanup(Multi(multi));
}

std::string WebClient::Start(WebTransfer& transfer) {
    if (!multi) return "the web client has no libcurl multi handle";
    transfer.frameBytesLeft = &frameBytesLeft;
    CURL* easy = curl_easy_init();
    if (!easy) return "libcurl gave no easy handle";
    transfer.easy = easy;
    std::string error;
    if (!Configure(easy, transfer, settings, error)) {
        curl_easy_cleanup(easy);
        transfer.easy = nullptr;
        return error;
    }
    if (CURLMcode added = curl_multi_add_handle(Multi(multi), easy); added != CURLM_OK) {
        curl_easy_cleanup(easy);
        transfer.easy = nullptr;
        return std::string("cannot start: ") + curl_multi_strerror(added);
    }
    return {};
}

void WebClient::Advance() {
    frameBytesLeft = settings.maxBytesPerFrame;
    // A copy: resuming hands bytes over at once, which may end a transfer.
    for (const std::shared_ptr<WebTransfer>& transfer : std::vector<std::shared_ptr<WebTransfer>>(running)) {
        if (!transfer->paused || !transfer->easy) continue;
        transfer->paused = false;
        if (CURLcode resumed = curl_easy_pause(static_cast<CURL*>(transfer->easy), CURLPAUSE_CONT); resumed != CURLE_OK) {
            Log::Error("the web client cannot resume the transfer of ", transfer->url, ": ", curl_easy_strerror(resumed));
        }
    }
    int stillRunning = 0;
    if (CURLMcode performed = curl_multi_perform(Multi(multi), &stillRunning); performed != CURLM_OK) {
        Log::Error("the web client cannot advance its transfers: ", curl_multi_strerror(performed));
        return;
    }
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(multi), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        WebTransfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (transfer) Finish(*transfer, message->data.result);
    }
}

void WebClient::Finish(WebTransfer& transfer, int curlResult) {
    CURL* easy = static_cast<CURL*>(transfer.easy);
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &transfer.status);
    const auto result = static_cast<CURLcode>(curlResult);
    const bool redirect = transfer.status >= 300 && transfer.status <= 399;

    if (redirect && result == CURLE_OK) {
        char* location = nullptr;
        curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location);
        if (!location) {
            transfer.error = "HTTP status " + std::to_string(transfer.status) + " without a location";
        } else if (std::string problem = WebAddress::Problem(location, transfer.allowInsecureLoopback); !problem.empty()) {
            transfer.error = "redirected to a refused address: " + problem;
        } else if (transfer.redirects >= transfer.maxRedirects) {
            transfer.error = "more than " + std::to_string(transfer.maxRedirects) + " redirects";
        } else if (Follow(transfer, location)) {
            return;
        }
    } else if (transfer.statusRefused || (result == CURLE_OK && (transfer.status < 200 || transfer.status > 299))) {
        transfer.error = "HTTP status " + std::to_string(transfer.status);
    } else if (transfer.bodyTooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        backOff.Oversized(transfer.url, Time::UnscaledTime());
        transfer.error = "the body is larger than the limit of " + std::to_string(transfer.maxBodyBytes) + " bytes";
    } else if (result != CURLE_OK) {
        transfer.error = curl_easy_strerror(result);
        if (transfer.curlError[0] != '\0') transfer.error += std::string(": ") + transfer.curlError.data();
    } else {
        char* contentType = nullptr;
        curl_easy_getinfo(easy, CURLINFO_CONTENT_TYPE, &contentType);
        if (contentType) transfer.contentType = contentType;
        transfer.succeeded = true;
        backOff.Succeeded(transfer.url);
    }
    End(transfer);
}

bool WebClient::Follow(WebTransfer& transfer, const std::string& location) {
    CURL* easy = static_cast<CURL*>(transfer.easy);
    curl_multi_remove_handle(Multi(multi), easy);
    transfer.DropBody();
    transfer.statusRefused = false;
    transfer.bodyTooLarge = false;
    transfer.curlError[0] = '\0';
    ++transfer.redirects;
    if (CURLcode set = curl_easy_setopt(easy, CURLOPT_URL, location.c_str()); set != CURLE_OK) {
        transfer.error = std::string("cannot follow the redirect: ") + curl_easy_strerror(set);
        return false;
    }
    if (CURLMcode added = curl_multi_add_handle(Multi(multi), easy); added != CURLM_OK) {
        transfer.error = std::string("cannot follow the redirect: ") + curl_multi_strerror(added);
        return false;
    }
    return true;
}

void WebClient::Detach(WebTransfer& transfer) {
    if (!transfer.easy) return;
    CURL* easy = static_cast<CURL*>(transfer.easy);
    if (multi) curl_multi_remove_handle(Multi(multi), easy);
    curl_easy_cleanup(easy);
    transfer.easy = nullptr;
}

}  // namespace Engine
