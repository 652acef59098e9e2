/*
 * Picks the opener afresh for each call and leaves the address rule to it.
 */
#include "platform/device/Urls.h"

#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "platform/device/UrlAdmission.h"
#include "platform/device/UrlOpener.h"

namespace Engine {

bool Urls::Open(std::string_view url) {
    const EngineContext* context = EngineContext::Active();
    if (!context) {
        // No opener has checked the address yet, so it may hold control characters.
        Log::Error("Cannot open '", PrintableUrl(url), "': no engine context is active");
        return false;
    }
    if (UrlOpener* opener = context->Find<UrlOpener>()) return opener->Open(url);
    // This opener lives only until the statement ends.
    return MakePlatformUrlOpener()->Open(url);
}

}  // namespace Engine
