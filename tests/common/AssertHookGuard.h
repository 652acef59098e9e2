#pragma once
// Turns failed engine assertions into exceptions for the lifetime of the guard,
// so tests can check that a programmer error is caught.

#include <stdexcept>
#include <string>

#include "platform/core/Assert.h"

namespace Testing {

struct AssertionFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class AssertHookGuard {
public:
    AssertHookGuard() {
        previous = Engine::SetAssertHook([](const char* expression, const char*, int, const std::string& message) {
            throw AssertionFailure(std::string(expression) + ": " + message);
        });
    }
    ~AssertHookGuard() { Engine::SetAssertHook(std::move(previous)); }

private:
    Engine::AssertHook previous;
};

}  // namespace Testing
