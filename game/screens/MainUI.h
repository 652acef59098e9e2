#pragma once
// Holds the game's four screens, switches them on and off, and writes the
// level being played into every level text of the screens.

#include "platform/core/Scene.h"

namespace Game {

class MainScreen;
class PlayScreen;
class CompleteScreen;
class FailScreen;

class MainUI : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "MainUI";

    Engine::Ref<Game::MainScreen> MainScreen;
    Engine::Ref<Game::PlayScreen> PlayScreen;
    Engine::Ref<Game::CompleteScreen> CompleteScreen;
    Engine::Ref<Game::FailScreen> FailScreen;

    static void Describe(Engine::FieldList<MainUI>& f);

    void Awake() override;
    /// Hides title, play, fail and complete screens, in that order.
    void HideAll();
    /// Title shown, the other three hidden, play screen reset.
    void Init();
    void Play();
    void Fail();
    void Complete();
    /// Writes `level` into every LevelText under the UI, shown or hidden.
    void ShowLevel(int level);
};

}  // namespace Game
