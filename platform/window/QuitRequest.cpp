/*
 * Keeps one process-wide quit handler in a function-local static, built on first use, so it exists
 * whenever SetHandler or Ask runs.
 */
#include "platform/window/QuitRequest.h"

#include <utility>

namespace Engine {
namespace {

std::function<bool()>& Handler() {
    static std::function<bool()> handler;
    return handler;
}

}  // namespace

void QuitRequest::SetHandler(std::function<bool()> handler) { Handler() = std::move(handler); }

bool QuitRequest::Ask() {
    const std::function<bool()>& handler = Handler();
    return handler ? handler() : true;
}

}  // namespace Engine
