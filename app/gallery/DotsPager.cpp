/*
 * Connects two buttons and a text line to a ListIndicator. The indicator holds the current dot and
 * the number of dots; the pager keeps no copy and reads both back after each step, so the text
 * follows whatever Move decided at either end.
 */
#include "app/gallery/DotsPager.h"

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/ui/widgets/Text.h"

namespace Gallery {

using namespace Engine;
using Quorvel::Standard::ListIndicator;

void DotsPager::Describe(FieldList<DotsPager>& f) {
    f.Field("indicator", &DotsPager::indicator).Required();
    f.Field("count", &DotsPager::count, 5).Range(0, 32);
    f.Field("indexText", &DotsPager::indexText);
}

void DotsPager::Operations(OperationList<DotsPager>& o) {
    // Wrapped in lambdas because Step needs a direction.
    o.Operation("Previous", [](DotsPager& p) { p.Step(false); });
    o.Operation("Next", [](DotsPager& p) { p.Step(true); });
}

void DotsPager::Start() {
    ListIndicator* dots = indicator.Get();
    if (!dots) return;
    // Init comes first: the dots have to exist before one can be selected.
    dots->Init(count);
    dots->Show(0);
    ShowIndex();
}

void DotsPager::Step(bool right) {
    if (ListIndicator* dots = indicator.Get()) dots->Move(right);
    ShowIndex();
}

void DotsPager::ShowIndex() {
    const ListIndicator* dots = indicator.Get();
    Text* text = indexText.Get();
    if (!dots || !text) return;
    // The index counts from 0, so the first of five reads "Dot 1 of 5". The total is the
    // indicator's own, which can differ from count.
    text->SetText("Dot " + std::to_string(dots->selectedIndex + 1) + " of " + std::to_string(dots->listNum));
}

}  // namespace Gallery
