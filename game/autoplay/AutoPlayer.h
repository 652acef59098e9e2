#pragma once
// A built-in player for demos, tests and balancing. It plays as a person
// would, through the pointer only: it looks at the scene (the screens shown,
// where the runners are and where they are heading), then presses, holds and
// releases at screen points that the camera maps onto the ground. A seeded
// random source gives it a human reaction time and aim error, so runs differ
// by seed and repeat exactly for the same seed. Its skill, from 0 to 1, sets
// how human it plays: below 1 it reacts later before it aims, aims worse,
// misjudges how long to hold and now and then fumbles a shot; at 1 it plays
// its best, with none of these.

#include <cstdint>
#include <deque>
#include <optional>

#include "platform/core/Lifetime.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"

namespace Engine {
class Input;
class Scene;
class SceneObject;
}  // namespace Engine

namespace Quorvel::Standard {
class DesktopAdNetwork;
}

namespace Game {

class MainScene;
class PlayerCtrl;

class AutoPlayer {
public:
    /// `skill` is clamped to 0..1.
    AutoPlayer(std::uint64_t seed, float skill);

    /// Looks at `scene` and queues this frame's pointer events on `input`;
    /// call once before each frame.
    void Think(Engine::Scene& scene, Engine::Input& input);

    /// Shots fired since the last ResetCounters().
    int Shots() const { return shots; }
    void ResetCounters() { shots = 0; }

private:
    struct Press {
        Engine::Vec2 screenPoint;
        int holdFrames;
    };
    struct Aim {
        Engine::Vec3 holeCentre;
        float scale;
    };

    bool ClickScreenButton(const Engine::SceneObject* button);
    void PlayStage(Engine::Scene& scene, PlayerCtrl& player);
    std::optional<Aim> ChooseAim(Engine::Scene& scene, const PlayerCtrl& player);
    /// What skill below 1 does to a shot about to be fired: a hole centre off
    /// the mark, a hold misjudged, now and then a fumble.
    void Humanise(Aim& aim, int& holdFrames);
    void Step(Engine::Input& input);

    Engine::Random random;
    float skill;
    /// The draws of the human errors, apart from `random` so that skill 1 draws as before.
    Engine::Random slips;
    std::deque<Press> pending;
    int heldFor = 0;
    bool holding = false;
    Engine::Vec2 pointer{0.0f};
    int waitFrames = 0;
    /// The player was seen able to shoot since the last shot (below skill 1 the
    /// first such sight starts a reaction time).
    bool sawReady = false;
    /// The button being looked at before it is pressed; empty again once it is destroyed,
    /// so a new button at a freed button's address is looked at afresh.
    Engine::Ref<const Engine::SceneObject> lookingAt;
    // Looked at every frame: kept once found (a find walks every object).
    Engine::Ref<MainScene> sceneConductor;
    Engine::Ref<Quorvel::Standard::DesktopAdNetwork> adNetwork;
    int shots = 0;
};

}  // namespace Game
