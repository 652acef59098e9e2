/*
 * Logs one warning for the whole process when the clock is used without a current scene; a static
 * flag silences repeats.
 */
#include "platform/core/Time.h"

#include "platform/core/Log.h"

namespace Engine {

void Time::ReportNoScene() {
    static bool reported = false;
    if (reported) return;
    reported = true;
    Log::Warning("Time used outside a running scene (no engine context with a scene is active): neutral values are "
                 "returned and changes are dropped");
}

}  // namespace Engine
