/*
 * Computes each child's cell from its index and writes it through RectTransform::SetLayout.
 * Setters only mark the grid dirty; LateUpdate asks NeedsLayout, which compares the rectangle's
 * size and the child list with the snapshot in laidOutSize and laidOut, and runs LayoutChildren if
 * they differ. LayoutChildren renews that snapshot, so a frame without changes places nothing.
 */
#include "platform/ui/layout/GridLayoutGroup.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/layout/ComponentLookup.h"
#include "platform/ui/layout/RectTransform.h"

namespace Engine {

void GridLayoutGroup::Describe(FieldList<GridLayoutGroup>& f) {
    f.Field("padding", &GridLayoutGroup::padding, RectOffset{});
    f.Field("cellSize", &GridLayoutGroup::cellSize, Vec2(100.0f));
    f.Field("spacing", &GridLayoutGroup::spacing, Vec2(0.0f));
    f.Field("childAlignment", &GridLayoutGroup::childAlignment, TextAnchor::UpperLeft);
    f.Field("constraintCount", &GridLayoutGroup::constraintCount, 2).Range(1, 1000);
}

void GridLayoutGroup::SetPadding(const RectOffset& value) {
    padding = value;
    dirty = true;
}

void GridLayoutGroup::SetCellSize(const Vec2& value) {
    cellSize = value;
    dirty = true;
}

void GridLayoutGroup::SetSpacing(const Vec2& value) {
    spacing = value;
    dirty = true;
}

void GridLayoutGroup::SetChildAlignment(TextAnchor value) {
    childAlignment = value;
    dirty = true;
}

void GridLayoutGroup::SetConstraintCount(int value) {
    constraintCount = value;
    // Lets a new count be reported again if it is below 1 too.
    reportedBadCount = false;
    dirty = true;
}

void GridLayoutGroup::LateUpdate() {
    if (NeedsLayout()) LayoutChildren();
}

void GridLayoutGroup::CollectCells() {
    cells.clear();
    for (const Transform* child : GetTransform().Children()) {
        const SceneObject& object = child->Object();
        if (!object.ActiveSelf()) continue;
        if (RectTransform* rect = FindComponent<RectTransform>(object)) cells.push_back(rect);
    }
}

bool GridLayoutGroup::NeedsLayout() {
    if (dirty) return true;
    const RectTransform* own = GetComponent<RectTransform>();
    if (!own || own->GetRect().size != laidOutSize) return true;
    CollectCells();
    // Order counts as well, so reordering siblings triggers a layout even when the set is the
    // same.
    return !std::equal(cells.begin(), cells.end(), laidOut.begin(), laidOut.end(),
                       [](const RectTransform* cell, const Ref<RectTransform>& done) { return cell == done.Get(); });
}

void GridLayoutGroup::LayoutChildren() {
    RectTransform* own = GetComponent<RectTransform>();
    if (!own) return;
    // Cleared only once the own RectTransform is found; without one the grid stays dirty and tries
    // again at the next LateUpdate.
    dirty = false;
    const Rect rect = own->GetRect();
    laidOutSize = rect.size;
    CollectCells();
    // Recorded before the count check, so a count below 1 does not cause a new attempt in each
    // LateUpdate.
    laidOut.assign(cells.begin(), cells.end());
    if (constraintCount < 1) {
        if (!reportedBadCount) {
            reportedBadCount = true;
            Log::Warning("grid layout on '", Object().Path(), "': the column count ", constraintCount,
                         " is below 1; its children are not placed");
        }
        return;
    }
    if (cells.empty()) return;

    const int count = static_cast<int>(cells.size());
    // Only filled columns count towards the block's width: 2 children in a 5-column grid are
    // aligned as a block 2 cells wide.
    const int columns = std::min(constraintCount, count);
    // Rounds up: 5 children in 2 columns give (5 + 1) / 2 = 3 rows.
    const int rows = (count + constraintCount - 1) / constraintCount;
    const Vec2 required(static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x,
                        static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y);
    // Offsets from the upper-left corner, x to the right and y downwards.
    const float startX = padding.left + (rect.Width() - padding.Horizontal() - required.x) * HorizontalShare(childAlignment);
    // Without padding, a height of 300, a required 200 and a share of 0.5 leave 50 above the
    // block.
    const float startY = padding.top + (rect.Height() - padding.Vertical() - required.y) * VerticalShare(childAlignment);
    const Vec2 upperLeft(0.0f, 1.0f);
    for (int i = 0; i < count; ++i) {
        RectTransform& cell = *cells[static_cast<std::size_t>(i)];
        const float x = startX + (cellSize.x + spacing.x) * static_cast<float>(i % constraintCount);
        const float y = startY + (cellSize.y + spacing.y) * static_cast<float>(i / constraintCount);
        const Vec2& pivot = cell.Pivot();
        // y runs downwards here but upwards in the anchor space, hence the signs, and pivot.y
        // counts from the cell's bottom: at y = 0 a cell 100 high with pivot 0.5 gets -50.
        const Vec2 position(x + cellSize.x * pivot.x, -y - cellSize.y * (1.0f - pivot.y));
        cell.SetLayout(upperLeft, upperLeft, position, cellSize, pivot);
    }
}

}  // namespace Engine
