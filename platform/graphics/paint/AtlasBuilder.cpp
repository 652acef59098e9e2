#include "platform/graphics/paint/AtlasBuilder.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/core/Assert.h"

namespace Engine {
namespace {

// Clear pixels around every cell: two between neighbours, one at the texture's edge.
constexpr int Gap = 1;

int NextPowerOfTwo(int value) {
    int power = 1;
    while (power < value) power *= 2;
    return power;
}

struct Cell {
    int left = 0;
    int top = 0;
};

}  // namespace

void AtlasBuilder::Add(std::string name, int width, int height, Draw draw, const RectOffset& border, const Vec2& pivot) {
    ENGINE_ASSERT(width > 0 && height > 0, "picture '" + name + "' needs a size above 0");
    ENGINE_ASSERT(draw != nullptr, "picture '" + name + "' needs a function that paints it");
    pictures.push_back({std::move(name), width, height, std::move(draw), border, pivot});
}

std::shared_ptr<SpriteAtlas> AtlasBuilder::Build(const std::string& atlasName) const {
    // Rows of cells, tallest pictures first, in a texture about as wide as it is tall.
    std::vector<std::size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) { return pictures[a].height > pictures[b].height; });
    long long area = 0;
    int widest = 0;
    for (const Picture& picture : pictures) {
        area += static_cast<long long>(picture.width + 2 * Gap) * (picture.height + 2 * Gap);
        widest = std::max(widest, picture.width + 2 * Gap);
    }
    const int width = NextPowerOfTwo(std::max(widest, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(area))))));
    std::vector<Cell> cells(pictures.size());
    int x = 0;
    int rowTop = 0;
    int rowHeight = 0;
    for (const std::size_t index : order) {
        const Picture& picture = pictures[index];
        if (x + picture.width + 2 * Gap > width) {
            rowTop += rowHeight;
            x = 0;
            rowHeight = 0;
        }
        cells[index] = {x + Gap, rowTop + Gap};
        x += picture.width + 2 * Gap;
        rowHeight = std::max(rowHeight, picture.height + 2 * Gap);
    }
    const int height = rowTop + rowHeight;

    // The pictures are painted when the texture's pixels are first needed (to
    // show a sprite); the sprites, their sizes and borders are there at once.
    const auto paint = [pictures = pictures, cells, width, height] {
        Bitmap bitmap(width, height);
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            Painter painter(bitmap, cells[i].left, cells[i].top, pictures[i].width, pictures[i].height);
            pictures[i].draw(painter);
        }
        bitmap.BleedEdges();
        return bitmap.BottomRowFirst();
    };
    auto atlas = std::make_shared<SpriteAtlas>(atlasName, std::make_shared<Texture>(atlasName, width, height, paint));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Picture& picture = pictures[i];
        // The texture's rows run bottom up: a cell's bottom edge is counted from the bitmap's bottom.
        const Rect rect(static_cast<float>(cells[i].left), static_cast<float>(height - cells[i].top - picture.height),
                        static_cast<float>(picture.width), static_cast<float>(picture.height));
        const std::shared_ptr<Sprite> sprite = atlas->AddSprite(picture.name, rect, picture.pivot);
        ENGINE_ASSERT(sprite != nullptr, "picture '" + picture.name + "' lies inside the atlas it was laid out in");
        if (sprite) sprite->SetBorder(picture.border);
    }
    return atlas;
}

}  // namespace Engine
