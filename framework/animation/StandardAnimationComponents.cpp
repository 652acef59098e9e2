/*
 * Registers the concrete animation classes, after the UI components they work with, so that one
 * call prepares content loading for both.
 */
#include "framework/animation/StandardAnimationComponents.h"

#include "framework/animation/SimpleMoveAnimation.h"
#include "framework/animation/SimpleRotateAnimation.h"
#include "framework/animation/SimpleScaleAnimation.h"
#include "framework/animation/UIAnimationReverser.h"
#include "framework/animation/UIBlinkAnimation.h"
#include "framework/animation/UIButtonAnimation.h"
#include "framework/animation/UIFadeAnimation.h"
#include "framework/animation/UIMoveAnimation.h"
#include "framework/animation/UINumberAnimation.h"
#include "framework/animation/UIRotateAnimation.h"
#include "framework/animation/UIScaleAnimation.h"
#include "platform/ui/UiComponents.h"

namespace Quorvel::Standard {

void RegisterStandardAnimationComponents() {
    Engine::RegisterUiComponents();
    // A new concrete animation needs its own line here before content can name it. The bases
    // SimpleAnimation and UIAnimation are left out: they are abstract and have no TypeName, and
    // their shared fields reach content through the Base call in a derived class's Describe.
    Engine::RegisterComponent<SimpleMoveAnimation>();
    Engine::RegisterComponent<SimpleRotateAnimation>();
    Engine::RegisterComponent<SimpleScaleAnimation>();
    Engine::RegisterComponent<UIBlinkAnimation>();
    Engine::RegisterComponent<UIFadeAnimation>();
    Engine::RegisterComponent<UIRotateAnimation>();
    Engine::RegisterComponent<UIMoveAnimation>();
    Engine::RegisterComponent<UIScaleAnimation>();
    Engine::RegisterComponent<UIAnimationReverser>();
    Engine::RegisterComponent<UIButtonAnimation>();
    Engine::RegisterComponent<UINumberAnimation>();
}

}  // namespace Quorvel::Standard
