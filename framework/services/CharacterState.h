#pragma once
// The state of one character, as saved under "CharacterState" + its id.

namespace Quorvel::Standard {

enum class CharacterState : int {
    Lock = 0,
    New = 1,
    Unlock = 2,
    Played = 3,
};

}  // namespace Quorvel::Standard
