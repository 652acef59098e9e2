#include "platform/core/Application.h"

#include "platform/core/Log.h"

namespace Engine {
namespace {

/// The context's record of a quit request.
struct QuitState {
    bool requested = false;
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

}  // namespace Engine
