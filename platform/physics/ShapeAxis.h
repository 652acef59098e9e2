#pragma once
// The local axis a capsule or cylinder collider runs along. Stored as its
// integer value in content (0, 1, 2).

namespace Engine {

enum class ShapeAxis : int { X = 0, Y = 1, Z = 2 };

}  // namespace Engine
