#pragma once
// The in-play screen: a gauge of the enemies still standing, the count of
// those left (counting down at each fall) and the reload countdown, a text and
// a ring that empties with it, placed where the pointer let go of the shot.
// It counts the falls and declares the stage won when the count reaches the
// stage's total.

#include <string>

#include "game/screens/ScreenBase.h"
#include "platform/core/Callback.h"
#include "platform/core/Math.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Quorvel::Standard {
class UINumberAnimation;
}

namespace Game {

class RadialGauge;

class PlayScreen : public ScreenBase {
public:
    static constexpr std::string_view TypeName = "PlayScreen";
    /// The countdown runs this many times faster than the physics clock.
    static constexpr float ReloadSpeed = 1.5f;
    /// Gauge easing factor per second of physics time.
    static constexpr float GaugeEasing = 4.0f;

    Engine::Ref<Engine::Image> enemyGauge;
    Engine::Ref<Engine::Text> reloadText;
    /// Shows "standing / total"; optional.
    Engine::Ref<Quorvel::Standard::UINumberAnimation> standingCount;
    /// Holds the countdown's text and ring; moved to the aim point at each
    /// reload (kept inside the screen's margins); optional.
    Engine::Ref<Engine::RectTransform> reloadGroup;
    /// Full at a reload's start, empty at its end; optional.
    Engine::Ref<RadialGauge> reloadGauge;
    Engine::Callback<> onAllEnemiesFallen;
    Engine::Callback<> onReloadEnd;
    int totalEnemyCount = 0;
    int fallenEnemyCount = 0;
    Engine::RoutineHandle gaugeRoutine;
    Engine::RoutineHandle reloadRoutine;

    static void Describe(Engine::FieldList<PlayScreen>& f);

    void Init() override;
    void SetEnemyCount(int count);
    void OnEnemyFallen();
    void ShowReload(float reloadTime);

    Engine::Routine GaugeRoutine();
    Engine::Routine ReloadRoutine(float _delayTime);

    /// "Reload " and the time with one decimal.
    static std::string ReloadLabel(float remaining);

private:
    void SetGauge(float fill);
    float Gauge() const;
    void SetReloadText(float remaining, float total);
    /// Shows `standing` of the total at once, ending a count under way.
    void ShowStandingCount(int standing);
    /// Puts the reload group where the pointer is (the point the shot was aimed at).
    void PlaceReloadAtPointer();
};

}  // namespace Game
