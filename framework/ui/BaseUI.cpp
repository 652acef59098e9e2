/*
 * Turns a list of templates into live screens and files each one twice: in a vector in template
 * order, which decides who gets the back key, and in a map by class name, which serves lookups.
 * Awake fills both; the deriving title then calls Init, which prepares and hides what Awake left
 * active. Entries are references that read empty once their screen is destroyed, so the walks test
 * each one before use.
 */
#include "framework/ui/BaseUI.h"

#include "framework/ui/RectExtensions.h"
#include "platform/core/Assert.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/RectTransform.h"

namespace Quorvel::Standard {

using namespace Engine;

namespace {

/// `name` without any "(Clone)": a copy goes by its template's name. Our
/// runtime names copies so already; other runtimes append the marker.
std::string WithoutCloneMarker(std::string name) {
    constexpr std::string_view Marker = "(Clone)";
    // Each search starts again from the front, so repeated markers go too: "Menu(Clone)(Clone)"
    // becomes "Menu(Clone)", then "Menu". Every pass shortens the name, so the loop ends.
    for (std::size_t at; (at = name.find(Marker)) != std::string::npos;) name.erase(at, Marker.size());
    return name;
}

}  // namespace

void BaseUI::Describe(FieldList<BaseUI>& f) { f.Field("screenTemplates", &BaseUI::screenTemplates); }

Engine::Canvas* BaseUI::Canvas() const { return canvas.Get(); }

void BaseUI::Awake() {
    canvas = GetComponent<Engine::Canvas>();
    if (!canvas) Log::Warning("screen container '", Object().Path(), "' has no Canvas on its object");
    screens.clear();
    screenList.clear();
    for (std::size_t i = 0; i < screenTemplates.size(); ++i) {
        // A rejected template leaves no gap, so positions in screens can differ from those in
        // screenTemplates: with template 1 of 0, 1, 2 rejected, template 2 becomes screens[1].
        if (!AcceptsTemplate(i)) continue;
        SceneObject& copy = InstantiateScreen(*screenTemplates[i]);
        copy.SetName(WithoutCloneMarker(copy.Name()));
        BaseScreen* screen = copy.GetComponent<BaseScreen>();
        ENGINE_ASSERT(screen, "a copy of a screen template keeps its BaseScreen");
        screens.emplace_back(screen);
        // Assignment lets a later screen of the same class take over the name; the earlier one
        // stays in screens and still gets Init and the back key.
        screenList[screen->Type().Name()] = screen;
    }
    SetScreensActive(true);
}

bool BaseUI::AcceptsTemplate(std::size_t index) const {
    const Template* source = screenTemplates[index].get();
    const SceneObject* root = source ? source->Root() : nullptr;
    // The order of the tests matters: the root is searched for a component only once both the
    // template and its root are known to exist.
    const char* problem = !source ? "is empty"
                          : !root ? "has no object"
                          : !root->GetComponent<BaseScreen>() ? "has no BaseScreen component at its root"
                                                              : nullptr;
    if (!problem) return true;
    Log::Error("screen container '", Object().Path(), "': screenTemplates[", index, "]",
               source ? " '" + source->Name() + "'" : std::string(), " ", problem, "; it is left out");
    return false;
}

SceneObject& BaseUI::InstantiateScreen(const Template& screenTemplate) {
    const SceneObject* root = screenTemplate.Root();
    ENGINE_ASSERT(root, "screen template '" + screenTemplate.Name() + "' has no object");
    SceneObject& copy = Object().GetScene()->Instantiate(*root, &GetTransform());
    RectTransform* rect = copy.GetComponent<RectTransform>();
    if (!rect) rect = copy.AddComponent<RectTransform>();
    RectExtensions::SetFullScreen(*rect);
    return copy;
}

void BaseUI::SetScreensActive(bool value) {
    for (const Ref<BaseScreen>& screen : screens) {
        if (screen) screen->Object().SetActive(value);
    }
}

void BaseUI::Init() {
    for (const Ref<BaseScreen>& screen : screens) {
        if (!screen) continue;
        screen->Init();
        // Init may have destroyed the screen.
        if (screen) screen->Object().SetActive(false);
    }
}

void BaseUI::OnClickBackButton() {
    // Walks from the top layer down and stops at the first active screen, so one press reaches one
    // screen. With three screens and the last hidden, the second takes the key.
    for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
        BaseScreen* screen = it->Get();
        if (screen && screen->Object().ActiveInHierarchy()) {
            screen->OnClickBackButton();
            return;
        }
    }
}

BaseScreen* BaseUI::FindScreen(std::string_view className) const {
    const auto it = screenList.find(className);
    // Null means either that no screen was filed under the name or that the one filed has since
    // been destroyed.
    return it == screenList.end() ? nullptr : it->second.Get();
}

void BaseUI::ReportMissingScreen(std::string_view className, const BaseScreen* other) const {
    // A non-null other means the name matched but the cast in GetScreen failed, as when two
    // classes carry the same short name.
    if (other) {
        Log::Error("screen container '", Object().Path(), "': the screen filed as ", className, " is a ",
                   other->Type().Name(), ", not the class asked for");
    } else {
        Log::Error("screen container '", Object().Path(), "' has no ", className, " screen");
    }
}

}  // namespace Quorvel::Standard
