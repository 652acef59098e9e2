/*
 * Fills the engine's component registry in one pass: the engine's types, then the framework's
 * groups, then the game's own classes. It keeps no state of its own and must run before any
 * content that names these types is loaded, as the content fuzz target does in its initialisation.
 */
#include "game/GameComponents.h"

#include "framework/animation/StandardAnimationComponents.h"
#include "framework/data/StandardDataComponents.h"
#include "framework/publish/StandardPublishComponents.h"
#include "framework/services/StandardServicesComponents.h"
#include "framework/ui/StandardUiComponents.h"
#include "framework/util/StandardUtilComponents.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/FallEffects.h"
#include "game/flow/MainScene.h"
#include "game/flow/World.h"
#include "game/hole/OnChangePosition.h"
#include "game/player/Bullet.h"
#include "game/player/CameraShake.h"
#include "game/player/PlayerCtrl.h"
#include "game/player/PreviewBullets.h"
#include "game/screens/CompleteScreen.h"
#include "game/screens/FailScreen.h"
#include "game/screens/LevelText.h"
#include "game/screens/MainScreen.h"
#include "game/screens/MainUI.h"
#include "game/screens/PlayScreen.h"
#include "game/screens/RadialGauge.h"
#include "game/screens/UIConfetti.h"
#include "game/screens/UIPulse.h"
#include "game/stage/EnemyGen.h"
#include "game/stage/EnemyStampede.h"
#include "game/stage/Stage.h"
#include "platform/animation/Animator.h"
#include "platform/draw/RegisterRenderComponents.h"
#include "platform/physics/RegisterPhysicsComponents.h"
#include "platform/ui/UiComponents.h"
#include "platform/view/Camera.h"

namespace Game {

void RegisterGameComponents() {
    using Engine::RegisterComponent;
    // Camera and Animator are registered singly; the physics, UI and render types come through
    // their modules' own functions.
    RegisterComponent<Engine::Camera>();
    RegisterComponent<Engine::Animator>();
    Engine::RegisterPhysicsComponents();
    Engine::RegisterUiComponents();
    Engine::RegisterRenderComponents();
    // Each framework group lists its types in its own source, as RegisterStandardUtilComponents
    // does for JoystickInputManager, so a new framework component belongs in its group and not
    // here.
    Quorvel::Standard::RegisterStandardDataComponents();
    Quorvel::Standard::RegisterStandardServicesComponents();
    Quorvel::Standard::RegisterStandardPublishComponents();
    Quorvel::Standard::RegisterStandardUiComponents();
    Quorvel::Standard::RegisterStandardAnimationComponents();
    Quorvel::Standard::RegisterStandardUtilComponents();

    // The game's own types are listed one by one: a new component needs its header included above
    // and a line here before content can name it.
    RegisterComponent<MainScene>();
    RegisterComponent<World>();
    RegisterComponent<Stage>();
    RegisterComponent<EnemyGen>();
    RegisterComponent<EnemyStampede>();
    RegisterComponent<Enemy>();
    RegisterComponent<FallEffects>();
    RegisterComponent<PlayerCtrl>();
    RegisterComponent<PreviewBullets>();
    RegisterComponent<Bullet>();
    RegisterComponent<CameraShake>();
    RegisterComponent<OnChangePosition>();
    RegisterComponent<MainUI>();
    RegisterComponent<MainScreen>();
    RegisterComponent<PlayScreen>();
    // FailScreen and CompleteScreen share the base EndScreen, which has no entry here; the
    // concrete types are what gets registered.
    RegisterComponent<FailScreen>();
    RegisterComponent<CompleteScreen>();
    RegisterComponent<LevelText>();
    RegisterComponent<UIPulse>();
    RegisterComponent<RadialGauge>();
    RegisterComponent<UIConfetti>();
}

}  // namespace Game
