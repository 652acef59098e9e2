#include "platform/device/browser/BrowserUrlOpener.h"

#include <emscripten.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/device/UrlAdmission.h"

// 1 when a tab was opened; 0 when the browser refused (window.open gave no window).
EM_JS(int, JsOpenInNewTab, (const char* url), {
    var opened = window.open(UTF8ToString(url), "_blank");
    if (!opened) return 0;
    opened.opener = null;
    return 1;
});

namespace Engine {

bool BrowserUrlOpener::Open(std::string_view url) {
    if (!AdmitUrl(url)) return false;  // refuses control characters, zero bytes among them
    if (JsOpenInNewTab(std::string(url).c_str()) == 1) return true;
    Log::Warning("The browser did not open '", PrintableUrl(url), "' (a pop-up blocker may have refused it)");
    return false;
}

std::unique_ptr<UrlOpener> MakePlatformUrlOpener() { return std::make_unique<BrowserUrlOpener>(); }

}  // namespace Engine
