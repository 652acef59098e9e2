/*
 * Lays out one rectangle for the device's screen class, a single time. Awake runs the plain Init,
 * which asks DeviceScreenClass for the class and passes it to the other Init; that one collects
 * the matching flat fields through GroupOf and leaves the writing to ResolutionInfo::ApplyTo. Both
 * forms share the initialized flag, so whichever is called first decides the layout and later
 * calls do nothing.
 */
#include "framework/ui/RectByResolution.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/layout/RectTransform.h"

namespace Quorvel::Standard {

using Engine::RectTransform;

void RectByResolution::Describe(Engine::FieldList<RectByResolution>& f) {
    using R = RectByResolution;
    f.Field("posStandard", &R::posStandard);
    f.Field("scaleStandard", &R::scaleStandard);
    f.Field("sizeStandard", &R::sizeStandard);
    f.Field("offsetHorizontalStandard", &R::offsetHorizontalStandard);
    f.Field("offsetVerticalStandard", &R::offsetVerticalStandard);
    f.Field("posGalaxy", &R::posGalaxy);
    f.Field("scaleGalaxy", &R::scaleGalaxy);
    f.Field("sizeGalaxy", &R::sizeGalaxy);
    f.Field("offsetHorizontalGalaxy", &R::offsetHorizontalGalaxy);
    f.Field("offsetVerticalGalaxy", &R::offsetVerticalGalaxy);
    f.Field("posGalaxyTab", &R::posGalaxyTab);
    f.Field("scaleGalaxyTab", &R::scaleGalaxyTab);
    f.Field("sizeGalaxyTab", &R::sizeGalaxyTab);
    f.Field("offsetHorizontalGalaxyTab", &R::offsetHorizontalGalaxyTab);
    f.Field("offsetVerticalGalaxyTab", &R::offsetVerticalGalaxyTab);
    f.Field("posIpad", &R::posIpad);
    f.Field("scaleIpad", &R::scaleIpad);
    f.Field("sizeIpad", &R::sizeIpad);
    f.Field("offsetHorizontalIpad", &R::offsetHorizontalIpad);
    f.Field("offsetVerticalIpad", &R::offsetVerticalIpad);
}

void RectByResolution::Awake() { Init(); }

void RectByResolution::Init() {
    // The overload tests the flag too; testing it here spares the device query once a class has
    // been dealt with.
    if (initialized) return;
    Init(DeviceScreenClass());
}

void RectByResolution::Init(ScreenClass screenClass) {
    if (initialized) return;
    // Set before the early returns, so a None class or an absent RectTransform also uses up the
    // one attempt: a later Init with a real class changes nothing.
    initialized = true;
    if (screenClass == ScreenClass::None) return;
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) {
        Engine::Log::Warning("RectByResolution on '", Object().Path(), "': the object has no RectTransform; nothing is changed");
        return;
    }
    GroupOf(screenClass).ApplyTo(GetTransform(), rect, "RectByResolution on '" + Object().Path() + "'");
}

ResolutionInfo RectByResolution::GroupOf(ScreenClass screenClass) const {
    switch (screenClass) {
        case ScreenClass::Standard:
            // The braces fill ResolutionInfo in its declaration order: Pos, Scale, Size,
            // OffsetHorizontal, OffsetVertical. Four of the five are Vec2, so reordering those
            // members would still compile but swap settings.
            return {posStandard, scaleStandard, sizeStandard, offsetHorizontalStandard, offsetVerticalStandard};
        case ScreenClass::Galaxy:
            return {posGalaxy, scaleGalaxy, sizeGalaxy, offsetHorizontalGalaxy, offsetVerticalGalaxy};
        case ScreenClass::GalaxyTab:
            return {posGalaxyTab, scaleGalaxyTab, sizeGalaxyTab, offsetHorizontalGalaxyTab, offsetVerticalGalaxyTab};
        case ScreenClass::Ipad:
            return {posIpad, scaleIpad, sizeIpad, offsetHorizontalIpad, offsetVerticalIpad};
        case ScreenClass::None: break;
    }
    return {};
}

}  // namespace Quorvel::Standard
