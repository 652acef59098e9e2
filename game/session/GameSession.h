#pragma once
// One running game: the screen, the physics world, the scene with its frame
// loop and input, and the content it was loaded from. The window, the
// headless runner and the end-to-end tests all drive the game through it.

#include <filesystem>
#include <memory>
#include <string>

#include "game/content/ContentRules.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/Result.h"
#include "platform/core/Scene.h"
#include "platform/graphics/Screen.h"
#include "platform/input/Input.h"
#include "platform/loop/FrameLoop.h"
#include "platform/physics/PhysicsWorld.h"

namespace Game {

class MainScene;

struct SessionSettings {
    std::filesystem::path contentDir;
    /// Name of the scene template to load.
    std::string sceneName = GameSceneName;
    int screenWidth = 720;
    int screenHeight = 1280;
};

class GameSession {
public:
    /// Registers the game's components, loads the scene and makes it current.
    /// Fails, saying why in one line, when the scene is missing, does not load,
    /// or breaks a content rule (see CheckLoadedContent).
    static Engine::Result<std::unique_ptr<GameSession>> Create(const SessionSettings& settings);

    Engine::Scene& GetScene() { return scene; }
    Engine::Input& GetInput() { return input; }
    Engine::Screen& GetScreen() { return screen; }
    Engine::FrameLoop& Loop() { return loop; }
    Engine::PhysicsWorld& Physics() { return physics; }
    Engine::ContentLibrary& Library() { return library; }
    /// The scene's conductor; nullptr if the scene has none.
    MainScene* Conductor();

    /// Runs one frame of `seconds`.
    void Step(float seconds = 1.0f / 60.0f) { loop.Step(seconds); }

private:
    explicit GameSession(const SessionSettings& settings);

    Engine::Screen screen;
    // The physics world outlives the scene: colliders leave it when the scene is torn down.
    Engine::PhysicsWorld physics;
    Engine::Scene scene;
    Engine::Input input;
    Engine::FrameLoop loop{scene, input};
    Engine::ContentLibrary library;
};

}  // namespace Game
