#pragma once
// One HTTP(S) GET, as a routine waits on it: started by WebClient::Get, it
// runs in the client while the frames go on and is done once it succeeded or
// failed. Success means a 2xx status with a body within the size limit, from
// an address the client's rules accept (on the desktop the final one after
// redirects too; the browser holds redirects to its own rules); everything
// else is a failure with an error text saying why.
//
//   WebRequest request = WebClient::SendGet(url);
//   co_await WaitUntil([&request] { return request.Done(); });
//   if (!request.Succeeded()) Log::Warning(url, ": ", request.ErrorText());
//
// The handle owns the request: releasing or destroying it while the transfer
// runs cancels the transfer. Move-only; an empty (default) handle is done and
// failed. Main thread only.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Engine {

struct WebTransfer;

class WebRequest {
public:
    /// An empty handle: done, failed, with the error text "no request".
    WebRequest() = default;
    explicit WebRequest(std::shared_ptr<WebTransfer> transfer);
    WebRequest(WebRequest&& other) noexcept = default;
    WebRequest& operator=(WebRequest&& other) noexcept;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    /// Cancels the transfer if it still runs.
    ~WebRequest();

    /// True once the request has succeeded or failed (always for an empty handle).
    [[nodiscard]] bool Done() const;
    /// Done with a 2xx status and an accepted body.
    [[nodiscard]] bool Succeeded() const;
    /// The HTTP status of the last response; 0 when none arrived.
    [[nodiscard]] long Status() const;
    /// Why the request failed; empty while it runs and after a success.
    [[nodiscard]] const std::string& ErrorText() const;
    /// The body of a success, as text (joined from the pieces it arrived in
    /// when first read); empty while the request runs and after a failure.
    [[nodiscard]] const std::string& Text() const;
    /// The same body as bytes.
    [[nodiscard]] std::span<const std::uint8_t> Bytes() const;
    /// The Content-Type the server gave a success ("text/plain; charset=utf-8"); empty when none.
    [[nodiscard]] const std::string& ContentType() const;
    /// The address asked for.
    [[nodiscard]] const std::string& Url() const;

    /// Cancels the transfer if it still runs and empties the handle.
    void Release();

private:
    std::shared_ptr<WebTransfer> transfer;
};

}  // namespace Engine
