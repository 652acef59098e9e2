#include "platform/device/Connectivity.h"

#include <emscripten.h>

// 1 online, 0 offline, -1 when the page has no navigator to ask.
EM_JS(int, JsOnLine, (), {
    if (typeof navigator === "undefined" || typeof navigator.onLine !== "boolean") return -1;
    return navigator.onLine ? 1 : 0;
});

namespace Engine {

Result<bool> ScanConnectivity() {
    const int online = JsOnLine();
    if (online < 0) return Error{"the browser does not tell whether it is online (no navigator.onLine)"};
    return online == 1;
}

}  // namespace Engine
