#include "game/session/GameSession.h"

#include "framework/services/GameManager.h"
#include "game/GameAssets.h"
#include "game/GameComponents.h"
#include "game/content/ContentRules.h"
#include "game/flow/MainScene.h"

namespace Game {

using namespace Engine;

GameSession::GameSession(const SessionSettings& settings)
    : screen(context.Emplace<Screen>(settings.screenWidth, settings.screenHeight)),
      physics(context.Emplace<PhysicsWorld>()),
      input(context.Emplace<Input>()),
      scene(context.Emplace<Scene>(context)),
      loop(scene, input),
      library(settings.contentDir) {
    loop.SetPhysics(&physics);
    if (settings.store) context.Provide<KeyValueStore>(settings.store);
    context.Emplace<DeviceSettings>(settings.device);
}

Result<std::unique_ptr<GameSession>> GameSession::Create(const SessionSettings& settings) {
    RegisterGameComponents();
    std::unique_ptr<GameSession> session(new GameSession(settings));
    // Content is read and the scene created inside the session's context.
    ActiveContext active(session->context);
    // The application has loaded: the framework's start-up hook runs before any manager exists.
    Quorvel::Standard::GameManager::RunOnStart();
    RegisterGameAssets(session->context);
    if (settings.registerAssets) settings.registerAssets(session->context);
    if (std::string absent = SceneAbsence(session->library, settings.sceneName); !absent.empty()) return Error{absent};
    Result<TemplateRef> content = session->library.Get(settings.sceneName);
    if (!content) return Error{content.ErrorText()};
    // Content the rules reject cannot be played to an end (a stage without
    // enemies, a world without stages): refuse it rather than run a game that hangs.
    const std::vector<std::string> problems =
        settings.gameRules ? CheckLoadedContent(session->library, settings.sceneName) : std::vector<std::string>{};
    if (!problems.empty()) {
        const std::size_t more = problems.size() - 1;
        if (more == 0) return Error{problems.front()};
        return Error{problems.front() + " (and " + std::to_string(more) + (more == 1 ? " more problem" : " more problems") +
                     "; sinkhole-validate lists them all)"};
    }
    session->scene.LoadScene(content.Value());
    return session;
}

MainScene* GameSession::Conductor() { return scene.FindObjectOfType(conductor, true); }

}  // namespace Game
