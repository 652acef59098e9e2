#include "platform/render/DrawList.h"

namespace Engine {
namespace {

// Colours at least this opaque are drawn with the opaque copies.
constexpr float OpaqueAlpha = 0.999f;

}  // namespace

void DrawList::Add(Primitive primitive, const Mat4& model, const Color& color) {
    if (color.a <= 0.0f) return;
    const DrawInstance instance{model, Vec4(color.r, color.g, color.b, color.a)};
    if (color.a >= OpaqueAlpha) {
        opaque[static_cast<std::size_t>(primitive)].push_back(instance);
    } else {
        transparent.push_back({primitive, nullptr, instance});
    }
}

void DrawList::Add(std::shared_ptr<const MeshData> mesh, const Mat4& model, const Color& color) {
    if (color.a <= 0.0f || !mesh || mesh->Empty()) return;
    DrawItem item{Primitive::Box, std::move(mesh), {model, Vec4(color.r, color.g, color.b, color.a)}};
    (color.a >= OpaqueAlpha ? opaqueMeshes : transparent).push_back(std::move(item));
}

void DrawList::Clear() {
    for (auto& list : opaque) list.clear();
    opaqueMeshes.clear();
    transparent.clear();
}

std::size_t DrawList::Count() const {
    std::size_t count = opaqueMeshes.size() + transparent.size();
    for (const auto& list : opaque) count += list.size();
    return count;
}

}  // namespace Engine
