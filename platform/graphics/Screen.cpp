#include "platform/graphics/Screen.h"

#include <algorithm>

#include "platform/core/EngineContext.h"

namespace Engine {

Screen::Screen(int width, int height, float dpi) : dpi(dpi) { SetSize(width, height); }

Screen* Screen::Current() {
    const EngineContext* context = EngineContext::Active();
    return context ? context->Find<Screen>() : nullptr;
}

void Screen::SetSize(int newWidth, int newHeight) {
    width = std::max(0, newWidth);
    height = std::max(0, newHeight);
}

}  // namespace Engine
