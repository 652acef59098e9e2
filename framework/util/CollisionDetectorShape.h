#pragma once
// The shape of a collision detector's region. In content by name: "Box", "Sphere".

#include <array>
#include <string_view>

#include "platform/ui/NamedEnumCodec.h"

namespace Quorvel::Standard {

enum class CollisionDetectorShape { Box = 0, Sphere = 1 };

inline constexpr std::array<std::string_view, 2> CollisionDetectorShapeNames{"Box", "Sphere"};

}  // namespace Quorvel::Standard

template <>
struct Engine::FieldCodec<Quorvel::Standard::CollisionDetectorShape>
    : Engine::NamedEnumCodec<Quorvel::Standard::CollisionDetectorShape, Quorvel::Standard::CollisionDetectorShapeNames> {};
