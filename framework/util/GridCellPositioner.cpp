#include "framework/util/GridCellPositioner.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/layout/RectTransform.h"

namespace Quorvel::Standard {

using Engine::Log;

void GridCellPositioner::Describe(Engine::FieldList<GridCellPositioner>& f) {
    f.Field("additionalHeight", &GridCellPositioner::additionalHeight);
}

void GridCellPositioner::Awake() { gridLayoutGroup = GetComponent<Engine::GridLayoutGroup>(); }

void GridCellPositioner::LateUpdate() {
    // Looked up again each pass: the grid may come or go with the object's components.
    gridLayoutGroup = GetComponent<Engine::GridLayoutGroup>();
    if (!gridLayoutGroup) {
        if (!reportedNoGrid) {
            reportedNoGrid = true;
            Log::Warning("GridCellPositioner on '", Object().Path(), "' has no GridLayoutGroup beside it");
        }
        return;
    }
    constraintCount = gridLayoutGroup->ConstraintCount();
    if (constraintCount < 1) {
        if (!reportedBadCount) {
            reportedBadCount = true;
            Log::Warning("GridCellPositioner on '", Object().Path(), "': the grid's column count ", constraintCount,
                         " is below 1; its cells are left alone");
        }
        return;
    }
    reportedBadCount = false;
    const Engine::Transform& own = GetTransform();
    childCount = own.ChildCount();
    if (constraintCount == 1 || childCount == 0) return;
    if (static_cast<int>(additionalHeight.size()) < constraintCount && !reportedShortHeights) {
        reportedShortHeights = true;
        Log::Warning("GridCellPositioner on '", Object().Path(), "': additionalHeight has ", additionalHeight.size(),
                     " entries for ", constraintCount, " columns; the columns without one are not lifted");
    }
    const float cellHeight = gridLayoutGroup->CellSize().y;
    const float spacing = gridLayoutGroup->Spacing().y;
    const float top = gridLayoutGroup->Padding().top;
    for (int i = 0; i < childCount; ++i) {
        Engine::RectTransform* cell = own.GetChild(i)->Object().GetComponent<Engine::RectTransform>();
        if (!cell) continue;
        colNum = i % constraintCount;
        rowNum = i / constraintCount;
        baseHeight = top - (cellHeight * static_cast<float>(rowNum) + spacing * static_cast<float>(rowNum + 1));
        const std::size_t column = static_cast<std::size_t>(colNum);
        const float lift = column < additionalHeight.size() ? additionalHeight[column] : 0.0f;
        newPos = Engine::Vec2(cell->AnchoredPosition().x, baseHeight + lift);
        cell->SetAnchoredPosition(newPos);
    }
}

}  // namespace Quorvel::Standard
