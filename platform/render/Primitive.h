#pragma once
// The built-in meshes that content names in MeshRenderer.mesh, all of unit
// size around the origin: Box 1 x 1 x 1; Sphere of diameter 1; Capsule and
// Cylinder of height 1 along Y and diameter 1; Plane 1 x 1, Disc of diameter
// 1 and Ring of outer diameter 1 and inner 0.7, and Shadow, a soft disc of
// diameter 1 (opaque at its centre, fading to clear at its rim), all four in
// the XZ plane facing +Y.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

enum class Primitive : std::uint8_t { Box, Sphere, Capsule, Cylinder, Plane, Disc, Ring, Shadow };

inline constexpr std::size_t PrimitiveCount = 8;
inline constexpr std::array<std::string_view, PrimitiveCount> PrimitiveNames{"Box",  "Sphere", "Capsule", "Cylinder",
                                                                             "Plane", "Disc",  "Ring",    "Shadow"};

/// How finely a primitive's curved surfaces are cut: lower detail for copies
/// that cover fewer pixels on screen.
enum class Detail : std::uint8_t { Full, Low, Lowest };

inline constexpr std::size_t DetailCount = 3;

/// The primitive of that content name, or nothing.
std::optional<Primitive> PrimitiveNamed(std::string_view name);

}  // namespace Engine
