// Stand-ins for the device and web services of the browser build until their
// own browser backends are in: no links opened, no Wi-Fi switch, no region
// names, every web request failing at once with a reason. Each is logged.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "platform/device/CultureData.h"
#include "platform/device/DesktopUrlOpener.h"
#include "platform/device/LocaleRegions.h"
#include "platform/device/NmcliWifiSwitch.h"
#include "platform/web/WebAddress.h"
#include "platform/web/WebClient.h"
#include "platform/web/WebTransfer.h"

namespace Engine {
namespace {

// The error text carried by each request made below.
constexpr const char* NotYet = "this browser build has no web requests yet";

// Culture data that knows no regions: a lookup by code finds nothing and the list of names is
// empty.
class PlainCultureData final : public CultureData {
public:
    std::optional<std::string> RegionEnglishName(std::string_view) const override { return std::nullopt; }
    std::vector<std::string> RegionEnglishNames() const override { return {}; }
    // Compares byte for byte, so accents and case both count here: "Peru" equals neither "Perú"
    // nor "peru".
    bool EqualIgnoringAccents(std::string_view a, std::string_view b) const override { return a == b; }
};

// Makes a transfer that is finished from the start, with its error set. A caller that checks
// `done` sees the failure at once, without waiting for a poll.
std::shared_ptr<WebTransfer> Failed(std::string url) {
    auto transfer = std::make_shared<WebTransfer>();
    transfer->url = std::move(url);
    transfer->done = true;
    transfer->error = NotYet;
    return transfer;
}

}  // namespace

// Made on the first call and kept until the program ends, so the reference may be held.
const CultureData& CultureData::Current() {
    static const PlainCultureData data;
    return data;
}

std::optional<std::string> RegionEnglishName(std::string_view) { return std::nullopt; }
std::vector<std::string> RegionEnglishNames() { return {}; }
std::string DefaultLocaleCountry() { return {}; }

DesktopUrlOpener::DesktopUrlOpener(std::string program) : program(std::move(program)) {}

// The false result tells the caller that nothing was opened; the link itself appears only in the
// log.
bool DesktopUrlOpener::Open(std::string_view url) {
    Log::Warning("Link '", url, "' is not opened: this browser build opens no links yet");
    return false;
}

NmcliWifiSwitch::NmcliWifiSwitch(std::string program) : program(std::move(program)) {}

bool NmcliWifiSwitch::Switch(bool) const {
    Log::Info("Wi-Fi cannot be switched from a browser");
    return false;
}

// An empty result means the address is acceptable. The prefix is matched exactly, so plain http is
// refused and so is a scheme written in capitals. The flag makes no difference here.
std::string WebAddress::Problem(std::string_view url, bool) {
    return url.starts_with("https://") ? std::string() : "only https:// addresses are fetched";
}

std::string WebAddress::EscapeSegment(std::string_view segment) { return std::string(segment); }

WebClient::WebClient(FramePollers& framePollers) : pollers(framePollers) {}
WebClient::~WebClient() = default;

// Returns the context's own client, making it on first use. The pollers are ensured beforehand
// because the client's constructor takes a reference to them.
WebClient& WebClient::Of(EngineContext& context) {
    if (WebClient* client = context.Find<WebClient>()) return *client;
    FramePollers& framePollers = context.Ensure<FramePollers>();
    return context.Emplace<WebClient>(framePollers);
}

// Null only when no context is active; otherwise the client is made on demand.
WebClient* WebClient::Current() {
    EngineContext* context = EngineContext::Active();
    return context ? &Of(*context) : nullptr;
}

// Both calls return a request that has already failed, and nothing is handed to the pollers.
WebRequest WebClient::SendGet(std::string url) { return WebRequest(Failed(std::move(url))); }
WebRequest WebClient::Get(std::string url) { return WebRequest(Failed(std::move(url))); }
std::string WebClient::AddressProblem(std::string_view url) const { return WebAddress::Problem(url, false); }
// No transfer is ever under way, since each one is done when it is made, so polling and cancelling
// have nothing to do.
void WebClient::PollFrame() {}
void WebClient::Cancel(WebTransfer&) {}

}  // namespace Engine
