#pragma once
// The scene conductor: wires the screens, the world and each freshly loaded
// stage together with callbacks, and carries the game from title to play to
// the end screens and on to the next load. It owns the rule that decides
// which stage is played next, and shows an interstitial ad before the load
// that follows every interstitialInterval-th won stage.

#include "platform/core/Callback.h"
#include "platform/core/Scene.h"

namespace Quorvel::Standard {
class SettingsScreen;
}

namespace Game {

class World;
class MainUI;

class MainScene : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "MainScene";

    Engine::Ref<World> world;
    Engine::Ref<MainUI> mainUI;
    /// Hidden at every stage initialisation, shown when a stage is completed.
    Engine::Ref<Engine::SceneObject> victoryEffect;
    /// Opened by the title's settings button; may be left out.
    Engine::Ref<Quorvel::Standard::SettingsScreen> settingsScreen;
    /// When true the end screens are never shown; everything else is the same.
    bool recordMode;
    /// Won stages between two interstitial ads (shown before the next stage
    /// loads); 0 shows none.
    int interstitialInterval;
    /// True once the current stage has failed or been completed.
    bool isStageEnded = false;

    static void Describe(Engine::FieldList<MainScene>& f);

    /// Scene start: sets the start-up callbacks and loads the saved stage.
    void Start() override;
    /// After every stage load: prepares the stage and sets the per-stage callbacks.
    void Init();
    void Play();
    void Fail();
    void Complete();
    /// The complete screen's load: the next stage, after an interstitial ad on
    /// every interstitialInterval-th won stage; `init` runs when it is loaded.
    void LoadAfterComplete(Engine::Callback<> init);
    /// The title's back action, after the overlay's dialogs: closes the
    /// settings screen when it is open, and otherwise does nothing.
    void OnBackKey();

    /// True from the end of the first load's Init on; before that the title is not usable.
    bool Ready() const { return ready; }
    /// Whether the last ended stage was won; meaningful once isStageEnded is set.
    bool LastStageWon() const { return lastStageWon; }
    /// Stages won since the scene started.
    int CompletedStages() const { return completedStages; }

private:
    bool ready = false;
    bool lastStageWon = false;
    int completedStages = 0;
};

}  // namespace Game
