/*
 * Drives a real game session for tests: it creates one on a new store, waits until the title is
 * uncovered and then advances it in frames of fixed length. Play goes in as queued pointer events,
 * with frames stepped after each so that the game can take it up. Restart has to succeed before
 * the other helpers run, as they reach the game through the session and conductor it sets.
 */
#include "tests/game/common/SessionFixture.h"

#include "framework/ui/LogoScreen.h"
#include "game/flow/World.h"
#include "game/screens/MainScreen.h"
#include "game/screens/MainUI.h"
#include "game/screens/PlayScreen.h"
#include "game/stage/Stage.h"
#include "platform/core/ServiceSlot.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/view/Camera.h"

namespace Testing {

using namespace Engine;
using namespace Game;

void SessionFixture::Restart() {
    // The session was given a pointer to the store, so it goes first; the conductor came from that
    // session and is cleared with it.
    session.reset();
    conductor = nullptr;
    store.reset();
    store.emplace();
    SessionSettings settings;
    settings.contentDir = SINKHOLE_CONTENT_DIR;
    settings.store = store->get();
    auto created = GameSession::Create(settings);
    ASSERT_TRUE(created) << created.ErrorText();
    session = std::move(created.Value());
    conductor = session->Conductor();
    ASSERT_NE(conductor, nullptr);
    // The maker's splash covers the title until it ends; a person waits for it.
    ASSERT_TRUE(StepUntil(
        [&] {
            const auto* logo = ServiceSlot<Quorvel::Standard::LogoScreen>::Get(session->Context());
            return conductor->Ready() && conductor->mainUI->MainScreen->IsShown() && logo && !logo->Object().ActiveInHierarchy();
        },
        600));
}

bool SessionFixture::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        session->Step(FrameTime);
    }
    // Asked once more after the last step, so a condition met by the final frame still counts.
    return done();
}

void SessionFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) session->Step(FrameTime);
}

void SessionFixture::Click(const SceneObject& element) {
    const auto corners = element.GetComponent<RectTransform>()->WorldCorners();
    Vec2 centre(0.0f);
    // A quarter of each of the four corners adds up to their mean, the centre.
    for (const Vec3& c : corners) centre += Vec2(c.x, c.y) * 0.25f;
    session->GetInput().QueuePointerDown(centre);
    Frames(1);
    session->GetInput().QueuePointerUp(centre);
    Frames(1);
}

void SessionFixture::StartPlaying() {
    Click(conductor->mainUI->MainScreen->StartButton->Object());
    ASSERT_TRUE(conductor->mainUI->PlayScreen->IsShown());
    Frames(12);  // shooting is enabled 0.1 s after play starts
    ASSERT_TRUE(Player().canShoot);
}

void SessionFixture::Shoot(const Vec3& aim, int frames) {
    const Vec3 screen = Camera::MainOf(session->Context())->WorldToScreenPoint(aim);
    // A point behind the camera has no meaningful place on the screen to press.
    ASSERT_GT(screen.z, 0.0f);
    session->GetInput().QueuePointerDown({screen.x, screen.y});
    Frames(frames);
    session->GetInput().QueuePointerUp({screen.x, screen.y});
    Frames(1);
}

PlayerCtrl& SessionFixture::Player() { return *conductor->world->currentStage->playerCtrl; }

}  // namespace Testing
