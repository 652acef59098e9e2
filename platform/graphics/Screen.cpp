/*
 * Stores the screen's size; the constructor goes through SetSize so both clamp negatives alike.
 */
#include "platform/graphics/Screen.h"

#include <algorithm>

namespace Engine {

Screen::Screen(int width, int height, float dpi) : dpi(dpi) { SetSize(width, height); }

void Screen::SetSize(int newWidth, int newHeight) {
    width = std::max(0, newWidth);
    height = std::max(0, newHeight);
}

}  // namespace Engine
