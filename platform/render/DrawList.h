#pragma once
// What the 3D pass draws in one frame, as the draw components hand it over:
// copies of the built-in primitives (kept per primitive, so that each one is
// drawn in a single instanced call), copies of generated meshes, and the
// see-through copies, which are drawn last. It also tells the draw components
// where the frame is seen from, so that they can pick a level of detail.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/graphics/Color.h"
#include "platform/render/MeshData.h"
#include "platform/render/Primitive.h"
#include "platform/render/SurfacePattern.h"

namespace Engine {

/// One drawn copy: object-to-world matrix, colour (RGBA, 0..1) and the
/// pattern over it (its colour's RGB, and the Pattern's number in the fourth
/// part; the repeat in metres).
struct DrawInstance {
    Mat4 model{1.0f};
    Vec4 color{1.0f};
    Vec4 pattern{0.0f};
    float patternScale = 1.0f;
};

/// A copy of a generated mesh (when `mesh` is set) or of a primitive.
struct DrawItem {
    Primitive primitive = Primitive::Box;
    Detail detail = Detail::Full;
    std::shared_ptr<const MeshData> mesh;
    DrawInstance instance;
};

class DrawList {
public:
    /// Adds a copy of a primitive. Fully transparent colours add nothing.
    void Add(Primitive primitive, const Mat4& model, const Color& color, Detail detail = Detail::Full,
             const SurfacePattern& surface = {});
    /// Adds a copy of a generated mesh; the list keeps it alive until Clear.
    void Add(std::shared_ptr<const MeshData> mesh, const Mat4& model, const Color& color, const SurfacePattern& surface = {});
    /// Empties the list, keeping its memory and viewpoint for the next frame.
    void Clear();

    /// The frame is seen from `eye`, where one unit at a distance of one unit
    /// covers `pixelsPerUnit` pixels on screen.
    void SetViewpoint(const Vec3& eye, float pixelsPerUnit);
    /// About how many pixels on screen something `size` units across at `at`
    /// covers; without a viewpoint, more than any screen has.
    float PixelsAcross(float size, const Vec3& at) const;

    /// Opaque copies of `primitive` at `detail`.
    const std::vector<DrawInstance>& Opaque(Primitive primitive, Detail detail = Detail::Full) const {
        return opaque[static_cast<std::size_t>(primitive)][static_cast<std::size_t>(detail)];
    }
    /// Opaque copies of generated meshes.
    const std::vector<DrawItem>& OpaqueMeshes() const { return opaqueMeshes; }
    /// Copies whose colour is partly transparent, in the order they were added.
    const std::vector<DrawItem>& Transparent() const { return transparent; }
    /// Every copy in the list.
    std::size_t Count() const;

private:
    std::array<std::array<std::vector<DrawInstance>, DetailCount>, PrimitiveCount> opaque;
    std::optional<Vec3> eye;
    float pixelsPerUnit = 0.0f;
    std::vector<DrawItem> opaqueMeshes;
    std::vector<DrawItem> transparent;
};

}  // namespace Engine
