#pragma once
// The in-play screen: a gauge of the enemies still standing, the count of
// those fallen so far (counting up to each new fall) and the reload
// countdown. It counts the falls and declares the stage won when the count
// reaches the stage's total.

#include <string>

#include "game/screens/ScreenBase.h"
#include "platform/core/Callback.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Quorvel::Standard {
class UINumberAnimation;
}

namespace Game {

class PlayScreen : public ScreenBase {
public:
    static constexpr std::string_view TypeName = "PlayScreen";
    /// The countdown runs this many times faster than the physics clock.
    static constexpr float ReloadSpeed = 1.5f;
    /// Gauge easing factor per second of physics time.
    static constexpr float GaugeEasing = 4.0f;

    Engine::Ref<Engine::Image> enemyGauge;
    Engine::Ref<Engine::Text> reloadText;
    /// Shows "fallen / total"; optional.
    Engine::Ref<Quorvel::Standard::UINumberAnimation> fallenCount;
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
    void SetReloadText(float remaining);
    /// Shows `fallen` of the total at once, ending a count under way.
    void ShowFallenCount(int fallen);
};

}  // namespace Game
