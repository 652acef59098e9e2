/*
 * Chooses one of four layout records by screen class and applies it to the element once. Awake
 * leads through the plain Init to the one taking a class, which finds the record with RecordOf,
 * keeps a copy in curResolutionInfo and calls ApplyTo.
 */
#include "framework/ui/ResolutionResolver.h"

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/ui/layout/RectTransform.h"

namespace Quorvel::Standard {

using Engine::RectTransform;

void ResolutionResolver::Describe(Engine::FieldList<ResolutionResolver>& f) {
    f.Field("standard", &ResolutionResolver::standard);
    f.Field("galaxy", &ResolutionResolver::galaxy);
    f.Field("galaxyTab", &ResolutionResolver::galaxyTab);
    f.Field("ipad", &ResolutionResolver::ipad);
}

void ResolutionResolver::Awake() { Init(); }

void ResolutionResolver::Init() {
    if (initialized) return;
    Init(DeviceScreenClass());
}

void ResolutionResolver::Init(ScreenClass screenClass) {
    if (initialized) return;
    // Set before the record is looked up, so a None class also spends the single attempt and
    // leaves curResolutionInfo as it was.
    initialized = true;
    const ResolutionInfo* record = RecordOf(screenClass);
    if (!record) return;
    // A copy, so a later SetCurResolutionInfo alters neither the stored records nor the element.
    curResolutionInfo = *record;
    record->ApplyTo(GetTransform(), GetComponent<RectTransform>(), "ResolutionResolver on '" + Object().Path() + "'");
}

void ResolutionResolver::SetPos(const Engine::Vec3& value) {
    if (RectTransform* rect = GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition(Engine::Vec2(value.x, value.y));
    } else {
        GetTransform().SetLocalPosition(value);
    }
}

const ResolutionInfo* ResolutionResolver::RecordOf(ScreenClass screenClass) const {
    switch (screenClass) {
        case ScreenClass::Standard: return &standard;
        case ScreenClass::Galaxy: return &galaxy;
        case ScreenClass::GalaxyTab: return &galaxyTab;
        case ScreenClass::Ipad: return &ipad;
        case ScreenClass::None: break;
    }
    return nullptr;
}

}  // namespace Quorvel::Standard
