/*
 * Failed checks go through one process-wide hook; while none is installed, a failure is logged and
 * the process aborts.
 */
#include "platform/core/Assert.h"

#include <cstdlib>

#include "platform/core/Log.h"

namespace Engine {
namespace {

AssertHook& Hook() {
    static AssertHook hook;
    return hook;
}

}  // namespace

AssertHook SetAssertHook(AssertHook hook) {
    AssertHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

void AssertFailed(const char* expression, const char* file, int line, const std::string& message) {
    if (Hook()) {
        Hook()(expression, file, line, message);
        // A hook that returns normally lets execution continue past the failed check.
        return;
    }
    Log::Error("assertion failed: ", expression, " (", message, ") at ", file, ":", line);
    std::abort();
}

}  // namespace Engine
