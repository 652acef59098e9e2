#include "game/session/GameSession.h"

#include "game/GameComponents.h"
#include "game/flow/MainScene.h"

namespace Game {

using namespace Engine;

GameSession::GameSession(const SessionSettings& settings)
    : screen(settings.screenWidth, settings.screenHeight), library(settings.contentDir) {
    loop.SetPhysics(&physics);
}

Result<std::unique_ptr<GameSession>> GameSession::Create(const SessionSettings& settings) {
    RegisterGameComponents();
    std::unique_ptr<GameSession> session(new GameSession(settings));
    Result<TemplateRef> content = session->library.Get(settings.sceneName);
    if (!content) return Error{content.ErrorText()};
    session->scene.LoadScene(content.Value());
    return session;
}

MainScene* GameSession::Conductor() { return scene.FindObjectOfType<MainScene>(true); }

}  // namespace Game
