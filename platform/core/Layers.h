#pragma once
// Named object layers (0..31) and layer masks. The well-known layers are
// defined up front; content may define more by name.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

using LayerMask = std::uint32_t;

class Layers {
public:
    static constexpr int Count = 32;
    static constexpr int Default = 0;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int UI = 5;
    static constexpr int Ground = 8;
    static constexpr int Obstacles = 9;
    static constexpr LayerMask Everything = 0xffffffffu;

    /// Index of the named layer, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    /// Name of a layer, or the empty text for an undefined index.
    static std::string LayerToName(int layer);
    /// Gives a name to a free layer index; returns false if the index or name is taken.
    static bool Define(int layer, std::string_view name);
    /// Mask of the named layers; unknown names are ignored.
    static LayerMask Mask(std::initializer_list<std::string_view> names);
    static constexpr LayerMask Bit(int layer) { return layer >= 0 && layer < Count ? (1u << layer) : 0u; }
};

}  // namespace Engine
