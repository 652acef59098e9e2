#include "platform/device/MachineDescription.h"

#include <emscripten.h>

#include "platform/core/Log.h"
#include "platform/device/browser/JsText.h"

EM_JS(int, JsUserAgent, (char* out, int size), {
    var agent = (typeof navigator !== "undefined" && navigator.userAgent) || "";
    if (size > 0) stringToUTF8(agent, out, size);
    return lengthBytesUTF8(agent);
});

namespace Engine {

// A page sees no firmware: the browser is the machine, and its user agent
// ("Mozilla/5.0 (Linux; Android 14; ...) ...") names the system it runs on.
MachineDescription MachineDescription::Read(const std::filesystem::path&) {
    MachineDescription description;
    description.productName = "Browser";
    description.deviceModel = "Browser";
    description.osDescription = ReadJsText(JsUserAgent).value_or("");
    if (description.osDescription.empty()) {
        Log::Info("The browser gives no user agent; the operating system is \"Unknown operating system\"");
        description.osDescription = "Unknown operating system";
    }
    return description;
}

}  // namespace Engine
