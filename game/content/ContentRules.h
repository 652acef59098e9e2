#pragma once
// Checks of the game's content beyond what loading checks: the rules that
// keep a stage winnable and the game startable, and the packed texts its
// identity manager reads. Each problem is one text naming the file and the
// object (or, for a packed text, the text's file and the field naming it).

#include <string>
#include <vector>

namespace Engine {
class ContentLibrary;
}

namespace Game {

/// The scene template the game starts from.
inline constexpr const char* GameSceneName = "Game";

/// Why `library` cannot give the game its scene `sceneName`: the folder cannot
/// be read, holds no content, or has no such scene. Empty when the scene's file is there.
std::string SceneAbsence(const Engine::ContentLibrary& library, const std::string& sceneName);

/// Loads every template of `library` and returns its loading errors and rule
/// violations, and the absence of the scene `sceneName`.
[[nodiscard]] std::vector<std::string> CheckGameContent(Engine::ContentLibrary& library, const std::string& sceneName = GameSceneName);

/// The rule violations of the templates `library` has loaded so far; after the
/// scene `sceneName` has loaded, those are the scene and everything it draws on.
[[nodiscard]] std::vector<std::string> CheckLoadedContent(const Engine::ContentLibrary& library, const std::string& sceneName);

}  // namespace Game
