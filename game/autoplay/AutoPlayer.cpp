#include "game/autoplay/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/publish/desktop/DesktopAdNetwork.h"
#include "framework/ui/LogoScreen.h"
#include "game/enemy/Enemy.h"
#include "game/flow/MainScene.h"
#include "game/flow/World.h"
#include "game/player/PlayerCtrl.h"
#include "game/screens/CompleteScreen.h"
#include "game/screens/FailScreen.h"
#include "game/screens/MainScreen.h"
#include "game/screens/MainUI.h"
#include "game/screens/PlayScreen.h"
#include "game/stage/Stage.h"
#include "platform/core/Scene.h"
#include "platform/core/ServiceSlot.h"
#include "platform/input/Input.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/view/Camera.h"

namespace Game {

using namespace Engine;

namespace {

// How the player reads the hole: the opening's radius per unit of hole scale
// (the outline is a unit circle scaled by 0.5 x 1.3).
constexpr float OpeningRadiusPerScale = 0.65f;
// Frames a person waits before pressing a button that just appeared.
constexpr int ButtonReactionFrames = 20;
// Largest human reaction time after a reload, in frames, and aim error, in units.
constexpr int MaxReactionFrames = 14;
constexpr float AimError = 0.6f;
// Closest a hole is placed to the player, units.
constexpr float ClosestHole = 2.5f;
// What skill 0 adds (skill s adds 1 - s of it): aim error, in units; the share
// of the hold misjudged either way; the chance to fumble a shot; and the
// reaction, in frames, from the player being able to shoot to aiming (a third
// of a second to a second at skill 0).
constexpr float ClumsyAimError = 2.4f;
constexpr float ClumsyHoldMisjudgement = 0.6f;
constexpr float ClumsyFumbleChance = 0.3f;
constexpr float ClumsyReactionFrames = 40.0f;
// How far off a fumbled shot is placed, units.
constexpr float FumbleOffset = 3.0f;
// Seeds the human errors apart from the player's own draws.
constexpr std::uint64_t SlipsSeedMix = 0x9E3779B97F4A7C15ull;

float DistanceXZ(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

struct Runner {
    Vec3 position;
    Vec3 velocity;
};

std::vector<Runner> StandingRunners(Scene& scene) {
    std::vector<Runner> runners;
    for (Enemy* enemy : scene.FindObjectsOfType<Enemy>()) {
        const Vec3 position = enemy->GetTransform().Position();
        if (enemy->Counted() || position.y < Enemy::FallingHeight) continue;
        runners.push_back({position, enemy->direction * enemy->speed});
    }
    return runners;
}

}  // namespace

AutoPlayer::AutoPlayer(std::uint64_t seed, float skill)
    : random(seed), skill(std::clamp(skill, 0.0f, 1.0f)), slips(seed ^ SlipsSeedMix) {}

void AutoPlayer::Step(Input& input) {
    if (holding) {
        if (++heldFor >= pending.front().holdFrames) {
            input.QueuePointerUp(pointer);
            holding = false;
            pending.pop_front();
        }
        return;
    }
    if (pending.empty()) return;
    pointer = pending.front().screenPoint;
    input.QueuePointerDown(pointer);
    holding = true;
    heldFor = 0;
}

bool AutoPlayer::ClickScreenButton(const SceneObject* button) {
    if (!button || !button->ActiveInHierarchy()) return false;
    RectTransform* rect = button->GetComponent<RectTransform>();
    if (!rect) return false;
    const auto corners = rect->WorldCorners();
    Vec2 centre(0.0f);
    for (const Vec3& corner : corners) centre += Vec2(corner.x, corner.y) * 0.25f;
    pending.push_back({centre, 1});
    return true;
}

void AutoPlayer::Think(Scene& scene, Input& input) {
    if (holding || !pending.empty()) {
        Step(input);
        return;
    }
    if (waitFrames > 0) {
        --waitFrames;
        return;
    }
    // A person waits for the maker's splash to go before pressing anything.
    const auto* logo = ServiceSlot<Quorvel::Standard::LogoScreen>::Get(scene.Context());
    if (logo && logo->Object().ActiveInHierarchy()) return;
    MainScene* conductor = scene.FindObjectOfType(sceneConductor);
    if (!conductor || !conductor->Ready() || !conductor->mainUI || !conductor->world) return;
    MainUI& ui = *conductor->mainUI;

    auto shown = [](const auto& screen) { return screen && screen->Object().ActiveInHierarchy(); };
    // A person looks at a button that appears for a moment before pressing it.
    auto clickWhenSeen = [&](const SceneObject* button) {
        if (lookingAt != button) {
            lookingAt = button;
            waitFrames = ButtonReactionFrames;
            return;
        }
        lookingAt.Reset();
        ClickScreenButton(button);
    };
    // An advert covers the screen: a person closes it once its close button shows.
    if (const auto* ads = scene.FindObjectOfType(adNetwork); ads && ads->Object().ActiveInHierarchy() && ads->FullScreenShown()) {
        if (shown(ads->closeButton)) clickWhenSeen(&ads->closeButton->Object());
        return;
    }
    if (shown(ui.MainScreen) && ui.MainScreen->StartButton) {
        clickWhenSeen(&ui.MainScreen->StartButton->Object());
        return;
    }
    for (EndScreen* end : {static_cast<EndScreen*>(ui.FailScreen.Get()), static_cast<EndScreen*>(ui.CompleteScreen.Get())}) {
        if (end && end->Object().ActiveInHierarchy() && end->nextButton) {
            clickWhenSeen(&end->nextButton->Object());
            return;
        }
    }
    Stage* stage = conductor->world->currentStage.Get();
    if (!shown(ui.PlayScreen) || conductor->isStageEnded || !stage || !stage->playerCtrl) return;
    PlayStage(scene, *stage->playerCtrl);
    Step(input);
}

void AutoPlayer::PlayStage(Scene& scene, PlayerCtrl& player) {
    if (!player.canShoot || player.isReloading || player.isAiming) {
        sawReady = false;
        return;
    }
    // Below skill 1 a person takes a moment to see that the player may shoot again.
    if (skill < 1.0f && !sawReady) {
        sawReady = true;
        waitFrames = static_cast<int>(std::lround(ClumsyReactionFrames * (1.0f - skill) * slips.Range(0.5f, 1.5f)));
        if (waitFrames > 0) return;
    }
    const Camera* camera = Camera::MainOf(scene.Context());
    if (!camera) return;
    std::optional<Aim> aim = ChooseAim(scene, player);
    if (!aim) return;
    const float frameTime = scene.Time().deltaTime > 0.0f ? scene.Time().deltaTime : 1.0f / 60.0f;
    const float growth = std::max(player.holeIncreaseRatio, 0.01f) * frameTime;
    int holdFrames = std::max(1, static_cast<int>(std::ceil((aim->scale - 1.0f) / growth)));
    if (skill < 1.0f) Humanise(*aim, holdFrames);
    const Vec3 aimPoint = aim->holeCentre - Vec3(0.0f, 0.0f, 3.0f);
    const Vec3 screen = camera->WorldToScreenPoint(aimPoint);
    if (screen.z <= 0.0f) return;
    pending.push_back({Vec2(screen.x, screen.y), holdFrames});
    ++shots;
    sawReady = false;
    waitFrames = random.Range(0, MaxReactionFrames + 1);
}

void AutoPlayer::Humanise(Aim& aim, int& holdFrames) {
    const float clumsiness = 1.0f - skill;
    // Errors of judgement cluster around none: the mean of two uniform draws.
    const auto spread = [&](float width) { return 0.5f * (slips.Range(-width, width) + slips.Range(-width, width)); };
    const float aimError = ClumsyAimError * clumsiness;
    aim.holeCentre += Vec3(spread(aimError), 0.0f, spread(aimError));
    const float judged = static_cast<float>(holdFrames) * (1.0f + spread(ClumsyHoldMisjudgement * clumsiness));
    holdFrames = std::max(1, static_cast<int>(std::lround(judged)));
    if (slips.Value() < ClumsyFumbleChance * clumsiness) {
        // A fumble: let go far too soon, or placed well off the mark.
        if (slips.Value() < 0.5f) {
            holdFrames = std::max(1, holdFrames / 3);
        } else {
            aim.holeCentre += Vec3(slips.Range(-FumbleOffset, FumbleOffset), 0.0f, slips.Range(-FumbleOffset, FumbleOffset));
        }
    }
}

std::optional<AutoPlayer::Aim> AutoPlayer::ChooseAim(Scene& scene, const PlayerCtrl& player) {
    const std::vector<Runner> runners = StandingRunners(scene);
    if (runners.empty()) return std::nullopt;
    const Vec3 me = player.GetTransform().Position();

    // The most urgent runner: the one that reaches the player first.
    const Runner* urgent = nullptr;
    float soonest = 1e9f;
    for (const Runner& r : runners) {
        const float speed = std::max(glm::length(Vec3(r.velocity.x, 0.0f, r.velocity.z)), 0.1f);
        const float eta = DistanceXZ(r.position, me) / speed;
        if (eta < soonest) {
            soonest = eta;
            urgent = &r;
        }
    }

    // Keep the current hole while the urgent runner is heading into it.
    if (const SceneObject* hole = player.holeParents.Get(); hole && hole->ActiveInHierarchy()) {
        const Vec3 centre = hole->GetTransform().Position();
        const float radius = hole->GetTransform().LocalScale().x * OpeningRadiusPerScale;
        const Vec3 flat(urgent->velocity.x, 0.0f, urgent->velocity.z);
        const float speed = glm::length(flat);
        if (speed > 0.0f && radius > 0.3f) {
            const Vec3 along = flat / speed;
            const Vec3 toHole(centre.x - urgent->position.x, 0.0f, centre.z - urgent->position.z);
            const float ahead = glm::dot(toHole, along);
            const float miss = glm::length(toHole - along * ahead);
            if (ahead > -radius && miss < radius * 0.6f) return std::nullopt;
        }
    }

    // How big: runners close together deserve a big hole.
    auto predict = [](const Runner& r, float seconds) { return r.position + r.velocity * seconds; };
    const float flight = DistanceXZ(me, urgent->position) / PlayerCtrl::BulletSpeed;
    float scale = 1.7f;
    for (int pass = 0; pass < 2; ++pass) {
        const float lead = (scale - 1.0f) / std::max(player.holeIncreaseRatio, 0.01f) + flight + 0.2f;
        const Vec3 target = predict(*urgent, lead);
        int cluster = 0;
        for (const Runner& r : runners) cluster += DistanceXZ(predict(r, lead), target) < 2.5f ? 1 : 0;
        scale = cluster >= 3 ? PlayerCtrl::MaxHoleScale : (cluster == 2 ? 2.3f : 1.7f);
    }
    const float lead = (scale - 1.0f) / std::max(player.holeIncreaseRatio, 0.01f) + flight + 0.2f;
    Vec3 centre = predict(*urgent, lead);
    const Vec3 flat(urgent->velocity.x, 0.0f, urgent->velocity.z);
    if (glm::length(flat) > 0.0f) centre += glm::normalize(flat) * (0.4f * scale * OpeningRadiusPerScale);
    centre += Vec3(random.Range(-AimError, AimError), 0.0f, random.Range(-AimError, AimError));
    centre.y = 0.0f;
    const Vec3 fromMe(centre.x - me.x, 0.0f, centre.z - me.z);
    if (glm::length(fromMe) < ClosestHole) {
        const Vec3 away = glm::length(fromMe) > 0.01f ? glm::normalize(fromMe) : Vec3(0.0f, 0.0f, 1.0f);
        centre = Vec3(me.x, 0.0f, me.z) + away * ClosestHole;
    }
    return Aim{centre, scale};
}

}  // namespace Game
