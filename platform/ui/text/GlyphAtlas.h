#pragma once
// The font texture: glyph bitmaps packed in shelves (rows of blocks) into one
// coverage texture that grows by doubling when it is full. Growing keeps every
// block at its pixel position, so only the normalised texture coordinates of
// earlier glyphs change.

#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/Texture.h"

namespace Engine {

class GlyphAtlas {
public:
    /// A block of the texture in pixels, (x, y) its lower-left pixel.
    struct Block {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    /// Sizes are in pixels; the texture starts square at `initialSize` and never exceeds `maximumSize`.
    GlyphAtlas(std::string name, int initialSize, int maximumSize);

    /// Reserves a block (kept one pixel apart from its neighbours). Sets `grew`
    /// when the texture had to grow for it. False when it does not fit even at the maximum size.
    bool Allocate(int width, int height, Block& out, bool& grew);

    const std::shared_ptr<Texture>& GetTexture() const { return texture; }

private:
    struct Shelf {
        int y;
        int height;
        int used;
    };
    bool Place(int width, int height, Block& out);
    bool GrowTexture();

    std::shared_ptr<Texture> texture;
    int maximumSize;
    std::vector<Shelf> shelves;
    int shelvesTop = 0;
};

}  // namespace Engine
