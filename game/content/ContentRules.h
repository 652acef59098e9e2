#pragma once
// Checks of the game's content beyond what loading checks: the rules that
// keep a stage winnable and loadable. Each problem is one text naming the
// file and the object.

#include <string>
#include <vector>

namespace Engine {
class ContentLibrary;
}

namespace Game {

/// Loads every template of `library` and returns its loading errors and rule violations.
std::vector<std::string> CheckGameContent(Engine::ContentLibrary& library);

}  // namespace Game
