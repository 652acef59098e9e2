/*
 * Gives the caller's end of a transfer shared with the web client. The getters read the shared
 * state directly, so they change as the client advances it, and they also answer for an empty
 * handle. Release is the one way out, used by the destructor and by move assignment.
 */
#include "platform/web/WebRequest.h"

#include "platform/web/WebClient.h"
#include "platform/web/WebTransfer.h"

namespace Engine {
namespace {

const std::string& NoRequestText() {
    static const std::string text = "no request";
    return text;
}

const std::string& EmptyText() {
    static const std::string text;
    return text;
}

}  // namespace

WebRequest::WebRequest(std::shared_ptr<WebTransfer> started) : transfer(std::move(started)) {}

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
    if (this != &other) {
        // The old transfer is cancelled first; a plain pointer move would leave it running with no
        // handle.
        Release();
        transfer = std::move(other.transfer);
    }
    return *this;
}

WebRequest::~WebRequest() { Release(); }

bool WebRequest::Done() const { return !transfer || transfer->done; }

bool WebRequest::Succeeded() const { return transfer && transfer->done && transfer->succeeded; }

long WebRequest::Status() const { return transfer ? transfer->status : 0; }

const std::string& WebRequest::ErrorText() const { return transfer ? transfer->error : NoRequestText(); }

const std::string& WebRequest::Text() const {
    if (!transfer || !transfer->succeeded) return EmptyText();
    return transfer->Body();
}

std::span<const std::uint8_t> WebRequest::Bytes() const {
    const std::string& body = Text();
    // A view into the transfer's own body: it is valid only while the transfer lives.
    return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
}

const std::string& WebRequest::ContentType() const { return transfer ? transfer->contentType : EmptyText(); }

const std::string& WebRequest::Url() const { return transfer ? transfer->url : EmptyText(); }

void WebRequest::Release() {
    if (!transfer) return;
    // This handle's reference keeps the transfer alive while Cancel removes it from the client's
    // list.
    if (!transfer->done && transfer->client) transfer->client->Cancel(*transfer);
    transfer.reset();
}

}  // namespace Engine
