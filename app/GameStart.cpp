#include "app/GameStart.h"

#include "app/ContentCheck.h"
#include "app/ContentCheckRecord.h"
#include "app/gallery/GalleryAssets.h"
#include "framework/publish/AdManager.h"
#include "framework/publish/PublishManager.h"
#include "framework/services/DeploymentSettings.h"
#include "game/flow/MainScene.h"
#include "game/flow/World.h"
#include "platform/core/EngineContext.h"
#include "platform/web/WebClient.h"

namespace App {

using namespace Engine;

Game::SessionSettings SessionSettingsFor(const Options& options, KeyValueStore* store, DeviceHardware* hardware) {
    Game::SessionSettings settings;
    settings.contentDir = options.contentDir;
    settings.store = store;
    if (options.offline) settings.device.online = false;
    settings.device.hardware = hardware;
    return settings;
}

Result<std::unique_ptr<Game::GameSession>> StartGame(const Options& options, KeyValueStore* store,
                                                     DeviceHardware* hardware) {
    Game::SessionSettings settings = SessionSettingsFor(options, store, hardware);
    // The gallery's pictures too, so that its files load in the session's library for the check below.
    settings.registerAssets = Gallery::RegisterGalleryAssets;
    auto created = Game::GameSession::Create(settings);
    // The whole folder passes the validator's checks, files the run never opens too,
    // before the first frame. Through the session's library, so the files the game
    // has loaded are checked without being read a second time.
    // Skipped when this program has checked the folder as it is now before.
    ContentReport report;
    if (created) {
        const ContentCheckRecord record = ContentCheckRecord::InCacheFolder();
        if (!record.Holds(options.contentDir)) {
            ActiveContext active(created.Value()->Context());
            report = CheckContent(created.Value()->Library());
            if (report.problems.empty()) record.Write(options.contentDir);
        }
    } else {
        report = CheckContent(options.contentDir);
    }
    if (!report.problems.empty()) {
        const std::size_t more = report.problems.size() - 1;
        return Error{"cannot load the game: " + report.problems.front().text +
                     (more == 0 ? "" : " (and " + std::to_string(more) + (more == 1 ? " more problem" : " more problems") +
                                           "; sinkhole-validate lists them all)")};
    }
    if (!created) return Error{"cannot load the game: " + created.ErrorText()};
    std::unique_ptr<Game::GameSession> session = std::move(created.Value());
    Game::MainScene* conductor = session->Conductor();
    if (!conductor) return Error{"cannot load the game: its scene has no MainScene"};
    if (options.stage) {
        // The first stage is loaded on the first frame, so the number saved now is the one it loads.
        const Game::World* world = conductor->world.Get();
        if (!world) return Error{"cannot start at --stage " + std::to_string(*options.stage) + ": the game scene has no World"};
        if (*options.stage > world->StageCount()) return Error{StageOutOfRange(*options.stage, world->StageCount())};
        ActiveContext active(session->Context());
        world->SaveStageNumber(*options.stage);
    }
    if (options.noAds) {
        // With no network in the scene the facade closes every ad at once.
        ActiveContext active(session->Context());
        if (Quorvel::Standard::AdManager* ads = Quorvel::Standard::AdManager::Instance())
            session->GetScene().DestroyImmediate(ads->Object());
    }
    if (!options.houseAdsServer.empty()) {
        // Set before the first frame, when the house-ad manager starts fetching.
        ActiveContext active(session->Context());
        Quorvel::Standard::DeploymentSettings* deployment = Quorvel::Standard::DeploymentSettings::Instance();
        if (!deployment) return Error{"cannot use --house-ads-server: the game scene has no DeploymentSettings"};
        deployment->domain = options.houseAdsServer;
        // The publish manager took its copy when it woke.
        if (Quorvel::Standard::PublishManager* publish = Quorvel::Standard::PublishManager::Instance())
            publish->domain = options.houseAdsServer;
        WebClient::Of(session->Context()).Settings().allowInsecureLoopback = true;
    }
    return session;
}

}  // namespace App
