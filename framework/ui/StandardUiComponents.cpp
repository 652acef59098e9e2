/*
 * Registers the engine's UI, animation and video components together with the framework's own UI
 * components, so that one call covers a screen and the parts it is built from.
 */
#include "framework/ui/StandardUiComponents.h"

#include "framework/animation/StandardAnimationComponents.h"
#include "framework/ui/ButtonSound.h"
#include "framework/ui/CautionScreen.h"
#include "framework/ui/CommonUI.h"
#include "framework/ui/ListIndicator.h"
#include "framework/ui/HouseAdNative.h"
#include "framework/ui/LogoScreen.h"
#include "framework/ui/RateAppBox.h"
#include "framework/ui/RateAppScreen.h"
#include "framework/ui/RateStar.h"
#include "framework/ui/RectByResolution.h"
#include "framework/ui/ResolutionResolver.h"
#include "framework/ui/SettingsButton.h"
#include "framework/ui/SettingsScreen.h"
#include "framework/ui/SocialScreen.h"
#include "framework/ui/SpriteAtlasManager.h"
#include "framework/ui/Underline.h"
#include "platform/ui/UiComponents.h"
#include "platform/video/RegisterVideoComponents.h"

namespace Quorvel::Standard {

void RegisterStandardUiComponents() {
    // This function keeps no flag of its own, so the header's promise that a second call does
    // nothing rests on each registration call here accepting a repeat.
    Engine::RegisterUiComponents();
    Engine::RegisterComponent<ButtonSound>();
    // The dialogs' buttons carry the press animation.
    RegisterStandardAnimationComponents();
    Engine::RegisterVideoComponents();
    // A new framework component needs its header included above and its own line in this list.
    Engine::RegisterComponent<LogoScreen>();
    Engine::RegisterComponent<CautionScreen>();
    Engine::RegisterComponent<RateStar>();
    Engine::RegisterComponent<RateAppBox>();
    Engine::RegisterComponent<RateAppScreen>();
    Engine::RegisterComponent<CommonUI>();
    Engine::RegisterComponent<ResolutionResolver>();
    Engine::RegisterComponent<RectByResolution>();
    Engine::RegisterComponent<SettingsButton>();
    Engine::RegisterComponent<SettingsScreen>();
    Engine::RegisterComponent<SocialScreen>();
    // This only makes the type known. The sprite index is built later, when an instance awakes, so
    // no atlas has to exist yet.
    Engine::RegisterComponent<SpriteAtlasManager>();
    Engine::RegisterComponent<ListIndicator>();
    Engine::RegisterComponent<Underline>();
    Engine::RegisterComponent<HouseAdNative>();
}

}  // namespace Quorvel::Standard
