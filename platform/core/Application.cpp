#include "platform/core/Application.h"

#include <utility>

#include "platform/core/Log.h"

namespace Engine {
namespace {

/// The context's record of a quit request and who decides on outside ones.
struct QuitState {
    bool requested = false;
    std::function<bool()> handler;
};

}  // namespace

void Application::Quit() {
    EngineContext* context = EngineContext::Active();
    if (!context) {
        Log::Error("the application was asked to quit outside any engine context; nothing stops");
        return;
    }
    context->Ensure<QuitState>().requested = true;
}

bool Application::QuitRequested(const EngineContext& context) {
    const QuitState* state = context.Find<QuitState>();
    return state && state->requested;
}

void Application::SetQuitRequestHandler(std::function<bool()> handler) {
    EngineContext* context = EngineContext::Active();
    if (!context) {
        Log::Error("a quit-request handler was installed outside any engine context; closing quits unasked");
        return;
    }
    context->Ensure<QuitState>().handler = std::move(handler);
}

bool Application::RequestQuit(EngineContext& context) {
    QuitState& state = context.Ensure<QuitState>();
    // A copy, so a handler that replaces itself does not pull the function out from under its own call.
    const std::function<bool()> handler = state.handler;
    const bool agreed = !handler || handler();
    if (agreed) state.requested = true;
    return agreed;
}

}  // namespace Engine
