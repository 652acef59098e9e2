/*
 * Keeps one process-wide table of 32 layer names, in which an empty string marks a free index.
 * Lookups scan that table, and Define fills its free entries.
 */
#include "platform/core/Layers.h"

#include <array>

namespace Engine {
namespace {

std::array<std::string, Layers::Count>& Names() {
    static std::array<std::string, Layers::Count> names = [] {
        std::array<std::string, Layers::Count> n{};
        n[Layers::Default] = "Default";
        n[1] = "TransparentFX";
        n[Layers::IgnoreRaycast] = "Ignore Raycast";
        n[4] = "Water";
        n[Layers::UI] = "UI";
        n[Layers::Ground] = "Ground";
        n[Layers::Obstacles] = "Obstacles";
        return n;
    }();
    return names;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // Free entries are empty too, so an empty name would otherwise match the first of them, index
    // 3 at start.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < Count; ++i) {
        if (names[i] == name) return i;
    }
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= Count) return {};
    return Names()[layer];
}

bool Layers::Define(int layer, std::string_view name) {
    if (layer < 0 || layer >= Count || name.empty()) return false;
    auto& names = Names();
    // Repeating an existing pair succeeds: (8, "Ground") gives true, while (10, "Ground") and (8,
    // "Lava") give false.
    if (!names[layer].empty() || NameToLayer(name) >= 0) return names[layer] == name;
    names[layer] = std::string(name);
    return true;
}

LayerMask Layers::Mask(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    // An unknown name becomes -1, for which Bit gives 0; "Default" with "Ground" gives 1 | 256 =
    // 257.
    for (std::string_view name : names) mask |= Bit(NameToLayer(name));
    return mask;
}

}  // namespace Engine
