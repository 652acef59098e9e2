/*
 * Shows up to four panels, each adapted to a screen class of its own, and names the actual
 * device's class in a text. Awake pairs each panel reference with a class and hands the panels
 * that are set to Show, which initialises the adapters below a panel and then activates it.
 */
#include "app/gallery/ResolutionPreview.h"

#include <string>
#include <utility>
#include <vector>

#include "framework/ui/RectByResolution.h"
#include "framework/ui/ResolutionResolver.h"
#include "framework/ui/ScreenClass.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/widgets/Text.h"

namespace Gallery {

using namespace Engine;
using Quorvel::Standard::RectByResolution;
using Quorvel::Standard::ResolutionResolver;
using Quorvel::Standard::ScreenClass;

namespace {

void Show(SceneObject& panel, ScreenClass screenClass) {
    std::vector<ResolutionResolver*> resolvers;
    // The panel can still be inactive here, so the search is asked to take in inactive objects
    // too.
    panel.GetComponentsInChildren(resolvers, true);
    for (ResolutionResolver* resolver : resolvers) resolver->Init(screenClass);
    std::vector<RectByResolution*> rects;
    panel.GetComponentsInChildren(rects, true);
    for (RectByResolution* rect : rects) rect->Init(screenClass);
    // Activated last, so the adapters have already been given their class when the panel appears.
    panel.SetActive(true);
}

}  // namespace

void ResolutionPreview::Describe(FieldList<ResolutionPreview>& f) {
    f.Field("standardPanel", &ResolutionPreview::standardPanel);
    f.Field("galaxyPanel", &ResolutionPreview::galaxyPanel);
    f.Field("galaxyTabPanel", &ResolutionPreview::galaxyTabPanel);
    f.Field("ipadPanel", &ResolutionPreview::ipadPanel);
    f.Field("deviceText", &ResolutionPreview::deviceText);
}

void ResolutionPreview::Awake() {
    // The pairs point at the member references rather than copy them, and the array lives only for
    // this call.
    const std::pair<Ref<SceneObject>*, ScreenClass> panels[] = {{&standardPanel, ScreenClass::Standard},
                                                                {&galaxyPanel, ScreenClass::Galaxy},
                                                                {&galaxyTabPanel, ScreenClass::GalaxyTab},
                                                                {&ipadPanel, ScreenClass::Ipad}};
    for (const auto& [panel, screenClass] : panels) {
        if (SceneObject* object = panel->Get()) Show(*object, screenClass);
    }
    // This reads the real device's class, which plays no part in the panels above.
    if (Text* text = deviceText.Get()) {
        text->SetText("This screen is of the " + std::string(Quorvel::Standard::ScreenClassName(Quorvel::Standard::DeviceScreenClass())) +
                      " class; the game's title adapts to it the same way.");
    }
}

}  // namespace Gallery
