#pragma once
// Programmer-error checks. A failed check goes through one hook: by default it
// logs the error and aborts; tests install a hook that throws so they can see it.

#include <functional>
#include <string>

namespace Engine {

using AssertHook = std::function<void(const char* expression, const char* file, int line, const std::string& message)>;

/// Replaces the hook and returns the previous one.
AssertHook SetAssertHook(AssertHook hook);
void AssertFailed(const char* expression, const char* file, int line, const std::string& message);

}  // namespace Engine

#define ENGINE_ASSERT(condition, message)                                          \
    do {                                                                           \
        if (!(condition)) ::Engine::AssertFailed(#condition, __FILE__, __LINE__, message); \
    } while (false)
