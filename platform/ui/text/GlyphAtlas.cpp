#include "platform/ui/text/GlyphAtlas.h"

#include <algorithm>

namespace Engine {
namespace {

// Blocks are this far apart so that filtering never samples a neighbour.
constexpr int Gap = 1;

}  // namespace

GlyphAtlas::GlyphAtlas(std::string name, int initialSize, int maximumSize)
    : texture(std::make_shared<Texture>(std::move(name), initialSize, initialSize, TextureFormat::Alpha8)),
      maximumSize(std::max(initialSize, maximumSize)) {}

bool GlyphAtlas::Allocate(int width, int height, Block& out, bool& grew) {
    grew = false;
    while (!Place(width, height, out)) {
        if (!GrowTexture()) return false;
        grew = true;
    }
    return true;
}

bool GlyphAtlas::Place(int width, int height, Block& out) {
    const int paddedWidth = width + Gap;
    const int paddedHeight = height + Gap;
    if (paddedWidth > texture->Width()) return false;
    // The lowest shelf that is tall enough without wasting more than a third of its height.
    for (Shelf& shelf : shelves) {
        if (shelf.height >= paddedHeight && shelf.height * 2 <= paddedHeight * 3 && shelf.used + paddedWidth <= texture->Width()) {
            out = {shelf.used, shelf.y, width, height};
            shelf.used += paddedWidth;
            return true;
        }
    }
    if (shelvesTop + paddedHeight > texture->Height()) return false;
    shelves.push_back({shelvesTop, paddedHeight, paddedWidth});
    out = {0, shelvesTop, width, height};
    shelvesTop += paddedHeight;
    return true;
}

bool GlyphAtlas::GrowTexture() {
    // Height first: new shelves open above the old ones; then width, which
    // gives every shelf more room to the right.
    if (texture->Height() <= texture->Width() && texture->Height() * 2 <= maximumSize) {
        texture->Grow(texture->Width(), texture->Height() * 2);
        return true;
    }
    if (texture->Width() * 2 <= maximumSize) {
        texture->Grow(texture->Width() * 2, texture->Height());
        return true;
    }
    if (texture->Height() * 2 <= maximumSize) {
        texture->Grow(texture->Width(), texture->Height() * 2);
        return true;
    }
    return false;
}

}  // namespace Engine
