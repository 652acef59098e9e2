#include "platform/graphics/Screen.h"

#include <algorithm>

namespace Engine {
namespace {

Screen*& CurrentScreen() {
    static Screen* current = nullptr;
    return current;
}

}  // namespace

Screen::Screen(int width, int height, float dpi) : previous(CurrentScreen()), dpi(dpi) {
    SetSize(width, height);
    CurrentScreen() = this;
}

Screen::~Screen() {
    if (CurrentScreen() == this) CurrentScreen() = previous;
}

Screen* Screen::Current() { return CurrentScreen(); }

void Screen::SetSize(int newWidth, int newHeight) {
    width = std::max(0, newWidth);
    height = std::max(0, newHeight);
}

}  // namespace Engine
