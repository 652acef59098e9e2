#pragma once
// One running game: its engine context with the screen, the physics world, the
// scene and input, the frame loop, and the content it was loaded from. The
// window, the headless runner and the end-to-end tests all drive the game
// through it; several sessions may run side by side in one process.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "game/content/ContentRules.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/EngineContext.h"
#include "platform/core/Result.h"
#include "platform/core/Scene.h"
#include "platform/device/DeviceSettings.h"
#include "platform/graphics/Screen.h"
#include "platform/input/Input.h"
#include "platform/loop/FrameLoop.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/storage/KeyValueStore.h"

namespace Game {

class MainScene;

struct SessionSettings {
    std::filesystem::path contentDir;
    /// Name of the scene template to load.
    std::string sceneName = GameSceneName;
    /// Refuses a scene that breaks the game's content rules (see CheckLoadedContent);
    /// off for a scene that is no game, such as the gallery.
    bool gameRules = true;
    int screenWidth = 720;
    int screenHeight = 1280;
    /// The saved data the session's Prefs reach (not owned; it outlives the
    /// session). Without one, reads give their defaults and writes are lost, logged.
    Engine::KeyValueStore* store = nullptr;
    /// Registers the assets the content names (sprites, atlases, textures) in
    /// the new session's context, before its content loads, beside the game's
    /// own (RegisterGameAssets).
    std::function<void(Engine::EngineContext&)> registerAssets;
    /// Forced answers to the device's questions (connectivity, model, OS).
    Engine::DeviceSettings device;
};

class GameSession {
public:
    /// Registers the game's components, creates the session's engine context and loads the scene.
    /// Fails, saying why in one line, when the scene is missing, does not load,
    /// or (with settings.gameRules) breaks a content rule (see CheckLoadedContent).
    static Engine::Result<std::unique_ptr<GameSession>> Create(const SessionSettings& settings);

    Engine::EngineContext& Context() { return context; }
    Engine::Scene& GetScene() { return scene; }
    Engine::Input& GetInput() { return input; }
    Engine::Screen& GetScreen() { return screen; }
    Engine::FrameLoop& Loop() { return loop; }
    Engine::PhysicsWorld& Physics() { return physics; }
    Engine::ContentLibrary& Library() { return library; }
    /// The saved data given in the settings, or nullptr.
    Engine::KeyValueStore* Store() { return context.Find<Engine::KeyValueStore>(); }
    /// The scene's conductor; nullptr if the scene has none.
    MainScene* Conductor();

    /// Runs one frame of `seconds`.
    void Step(float seconds = 1.0f / 60.0f) { loop.Step(seconds); }

private:
    explicit GameSession(const SessionSettings& settings);

    // The context owns the running state and tears it down newest first: the
    // scene (its objects leave the physics world while it exists and still see
    // the input and the screen), the input, the physics world, then the
    // screen. The frame loop and the content library go before the context.
    Engine::EngineContext context;
    Engine::Screen& screen;
    Engine::PhysicsWorld& physics;
    Engine::Input& input;
    Engine::Scene& scene;
    Engine::FrameLoop loop;
    Engine::ContentLibrary library;
    // The context's content library while the session lives (packed texts are read from its folder).
    Engine::ProvidedService<Engine::ContentLibrary> providedLibrary{context, library};
    // Looked up every frame by the runs' line printers: kept once found.
    Engine::Ref<MainScene> conductor;
};

}  // namespace Game
