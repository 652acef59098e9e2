/*
 * Names the game modes; GameManager starts with Infinity, whose value is 0.
 */
#pragma once

namespace Quorvel::Standard {

enum class GameMode { Infinity = 0 };

}  // namespace Quorvel::Standard
