/*
 * Sorts the copies to draw in a frame by opacity and kind. Both Add overloads drop copies with
 * alpha at or below zero and pack the rest through InstanceOf; opaque primitives land in a bucket
 * per primitive and detail, opaque meshes and see-through copies in flat lists. PixelsAcross
 * relies on the viewpoint that SetViewpoint stored, which Clear leaves in place.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

// Colours at least this opaque are drawn with the opaque copies.
constexpr float OpaqueAlpha = 0.999f;
// Distances below this (units) count as this, so a copy at the eye has a finite size.
constexpr float MinDistance = 1e-3f;

DrawInstance InstanceOf(const Mat4& model, const Color& color, const SurfacePattern& surface) {
    return {model, Vec4(color.r, color.g, color.b, color.a),
            Vec4(surface.color.r, surface.color.g, surface.color.b, static_cast<float>(surface.kind)), surface.scale};
}

}  // namespace

void DrawList::Add(Primitive primitive, const Mat4& model, const Color& color, Detail detail, const SurfacePattern& surface) {
    if (color.a <= 0.0f) return;
    const DrawInstance instance = InstanceOf(model, color, surface);
    if (color.a >= OpaqueAlpha) {
        opaque[static_cast<std::size_t>(primitive)][static_cast<std::size_t>(detail)].push_back(instance);
    } else {
        // The null mesh marks this item as a primitive, since both kinds share the transparent
        // list.
        transparent.push_back({primitive, detail, nullptr, instance});
    }
}

void DrawList::Add(std::shared_ptr<const MeshData> mesh, const Mat4& model, const Color& color, const SurfacePattern& surface) {
    if (color.a <= 0.0f || !mesh || mesh->Empty()) return;
    // Box and Full only fill the fields; the set mesh pointer decides what the item is.
    DrawItem item{Primitive::Box, Detail::Full, std::move(mesh), InstanceOf(model, color, surface)};
    (color.a >= OpaqueAlpha ? opaqueMeshes : transparent).push_back(std::move(item));
}

void DrawList::Clear() {
    for (auto& details : opaque) {
        for (auto& list : details) list.clear();
    }
    opaqueMeshes.clear();
    transparent.clear();
}

std::size_t DrawList::Count() const {
    std::size_t count = opaqueMeshes.size() + transparent.size();
    for (const auto& details : opaque) {
        for (const auto& list : details) count += list.size();
    }
    return count;
}

void DrawList::SetViewpoint(const Vec3& newEye, float newPixelsPerUnit) {
    eye = newEye;
    pixelsPerUnit = newPixelsPerUnit;
}

float DrawList::PixelsAcross(float size, const Vec3& at) const {
    // Infinity passes any minimum pixel size a caller compares it with.
    if (!eye) return std::numeric_limits<float>::infinity();
    // Size 2 at distance 10 with 1000 pixels per unit gives 200.
    return size * pixelsPerUnit / std::max(glm::distance(*eye, at), MinDistance);
}

}  // namespace Engine
