#include "platform/core/EngineContext.h"

#include <algorithm>

namespace Engine {
namespace {

EngineContext*& ActiveSlot() {
    static EngineContext* active = nullptr;
    return active;
}

}  // namespace

std::size_t ContextDetail::NextServiceIndex() {
    static std::size_t next = 0;
    return next++;
}

EngineContext::~EngineContext() {
    // Newest first; each service is withdrawn before it is destroyed, so a
    // service torn down later never finds one that is already gone.
    while (!owned.empty()) {
        Owned last = std::move(owned.back());
        owned.pop_back();
        services[last.index] = nullptr;
        last.service.reset();
    }
    ENGINE_ASSERT(ActiveSlot() != this, "an engine context was destroyed while active");
}

void*& EngineContext::Slot(std::size_t index) {
    if (index >= services.size()) services.resize(index + 1, nullptr);
    return services[index];
}

bool EngineContext::IsOwned(std::size_t index) const {
    return std::any_of(owned.begin(), owned.end(), [index](const Owned& o) { return o.index == index; });
}

EngineContext* EngineContext::Active() { return ActiveSlot(); }

ActiveContext::ActiveContext(EngineContext& context) : previous(ActiveSlot()) { ActiveSlot() = &context; }

ActiveContext::~ActiveContext() { ActiveSlot() = previous; }

}  // namespace Engine
