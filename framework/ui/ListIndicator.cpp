/*
 * Keeps a row of dot images in step with a current index. The dots come from Awake or from Init,
 * and both set listNum along with the list. Show then does the painting, and Move works out a
 * neighbouring index and passes it to Show, so the dots must exist before either has an effect.
 */
#include "framework/ui/ListIndicator.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/widgets/Image.h"

namespace Quorvel::Standard {

using namespace Engine;

void ListIndicator::Describe(FieldList<ListIndicator>& f) {
    f.Field("UsePrepared", &ListIndicator::UsePrepared, false);
    f.Field("IndicatorObject", &ListIndicator::IndicatorObject);
    // Both colours default to alpha 0, so dots stay invisible once painted unless the scene
    // supplies colours.
    f.Field("selectedColor", &ListIndicator::selectedColor, Color(0.0f, 0.0f, 0.0f, 0.0f));
    f.Field("deselectedColor", &ListIndicator::deselectedColor, Color(0.0f, 0.0f, 0.0f, 0.0f));
    f.Field("listNum", &ListIndicator::listNum, 0).Range(0, 10'000);
    f.Field("indicatorImages", &ListIndicator::indicatorImages);
    f.Field("selectedIndex", &ListIndicator::selectedIndex, 0);
}

void ListIndicator::Awake() {
    if (!UsePrepared) return;
    std::vector<Image*> found;
    Object().GetComponentsInChildren<Image>(found);
    indicatorImages.assign(found.begin(), found.end());
    listNum = static_cast<int>(indicatorImages.size());
}

void ListIndicator::Init(int count) {
    // A non-empty list marks the work as done: after Init(5), a later Init(8) still leaves 5 dots.
    // Init(0) leaves the list empty, so a later call can still create dots.
    if (UsePrepared || !indicatorImages.empty()) return;
    SceneObject* original = IndicatorObject.Get();
    if (!original) {
        Log::Error("ListIndicator on '", Object().Path(), "': no IndicatorObject to make the dots from");
        return;
    }
    if (count < 0) {
        Log::Warning("ListIndicator on '", Object().Path(), "': ", count, " dots asked for; none made");
        return;
    }
    listNum = count;
    indicatorImages.reserve(static_cast<std::size_t>(count));
    Scene& scene = *Object().GetScene();
    for (int i = 0; i < count; ++i) {
        // Made beside the template, then moved under the indicator keeping its world placement.
        SceneObject& dot = scene.Instantiate(*original, original->GetTransform().Parent());
        dot.GetTransform().SetParent(&GetTransform(), true);
        dot.SetActive(true);
        Image* image = dot.GetComponent<Image>();
        if (!image) Log::Warning("ListIndicator on '", Object().Path(), "': the dot '", dot.Path(), "' has no image");
        // Added even when null, so that a dot's position in the list still equals its page index;
        // Show skips the null entry.
        indicatorImages.emplace_back(image);
    }
    original->SetActive(false);
}

void ListIndicator::Show(int index) {
    if (index < 0 || index >= static_cast<int>(indicatorImages.size())) {
        Log::Warning("ListIndicator on '", Object().Path(), "': no dot ", index, " among ", indicatorImages.size(),
                     "; the selection stays on ", selectedIndex);
        return;
    }
    selectedIndex = index;
    // Repainting every dot means the previous selection need not be known: Show(2) among 5 clears
    // all five, then colours the third.
    for (const Ref<Image>& dot : indicatorImages) {
        if (Image* image = dot.Get()) image->SetColor(deselectedColor);
    }
    if (Image* image = indicatorImages[static_cast<std::size_t>(index)].Get()) image->SetColor(selectedColor);
}

void ListIndicator::Move(bool right) {
    if (listNum <= 0) return;
    const int next = right ? selectedIndex + 1 : selectedIndex - 1;
    // With 5 dots and index 4, a step right gives 5 and the index stays 4; from 0, a step left
    // gives -1 and it stays 0.
    if (next >= listNum) {
        selectedIndex = listNum - 1;
    } else if (next < 0) {
        selectedIndex = 0;
    } else {
        Show(next);
    }
}

}  // namespace Quorvel::Standard
