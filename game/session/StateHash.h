#pragma once
// A fingerprint of where a game stands: the position and rotation of every
// physics body (and collider) in its scene and every value of its saved data. Two runs that
// end with the same hash ended in the same state, bit for bit, which is how a
// replay shows that it played the recorded run.

#include <cstdint>
#include <string>

namespace Game {

class GameSession;

/// FNV-1a over the bodies (in the scene's order) and the saved data (in key order).
std::uint64_t StateHash(GameSession& session);

/// The hash as 16 hexadecimal digits.
std::string StateHashText(std::uint64_t hash);

}  // namespace Game
