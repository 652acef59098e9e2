#pragma once
// One vertex of a UI mesh. Graphics emit quads of four vertices in the order
// top-left, top-right, bottom-right, bottom-left; a quad is drawn as the
// triangles (0, 1, 2) and (2, 3, 0).

#include "platform/core/Math.h"
#include "platform/graphics/Color32.h"

namespace Engine {

struct UIVertex {
    Vec3 position{0.0f};
    Vec3 normal{0.0f, 0.0f, -1.0f};
    Vec4 tangent{1.0f, 0.0f, 0.0f, -1.0f};
    Color32 color{255, 255, 255, 255};
    /// Texture coordinates, (0, 0) at the texture's lower-left corner.
    Vec2 uv{0.0f};
};

}  // namespace Engine
