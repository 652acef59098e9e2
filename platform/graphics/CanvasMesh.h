#pragma once
// What a renderer draws for one canvas: every vertex in screen pixels (quads,
// see UIVertex.h), with tint and group opacity applied, and the runs of
// vertices that share a texture, in drawing order (later runs on top).

#include <cstdint>
#include <vector>

#include "platform/graphics/UIVertex.h"

namespace Engine {

class Texture;

struct UIDrawBatch {
    /// nullptr means plain white.
    const Texture* texture = nullptr;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
};

struct CanvasMesh {
    std::vector<UIVertex> vertices;
    std::vector<UIDrawBatch> batches;
};

}  // namespace Engine
