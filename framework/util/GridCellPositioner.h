#pragma once
// Staggers the cells of a UI grid layout: after every frame's updates each
// child of the grid's object gets the vertical position of its row plus the
// extra height of its column (additionalHeight), keeping its horizontal
// position. The grid's own vertical placement is overridden every frame, so
// place this component after the GridLayoutGroup on the same object.
//
// A grid of one column is left alone. A column count below 1 is skipped
// (logged once); a column with no entry in additionalHeight gets no extra
// height (logged once).

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Math.h"

namespace Engine {
class GridLayoutGroup;
}

namespace Quorvel::Standard {

class GridCellPositioner final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "GridCellPositioner";
    static void Describe(Engine::FieldList<GridCellPositioner>& f);

    /// Extra vertical offset of each column, canvas units, from the first column on.
    std::vector<float> additionalHeight;

    /// Finds the grid layout on the object.
    void Awake() override;
    /// Repositions the cells.
    void LateUpdate() override;

    [[nodiscard]] Engine::GridLayoutGroup* GridLayout() const { return gridLayoutGroup; }

private:
    Engine::GridLayoutGroup* gridLayoutGroup = nullptr;
    // Working values of the last pass.
    int constraintCount = 0;
    int childCount = 0;
    int colNum = 0;
    int rowNum = 0;
    float baseHeight = 0.0f;
    Engine::Vec2 newPos{0.0f};
    bool reportedBadCount = false;
    bool reportedShortHeights = false;
    bool reportedNoGrid = false;
};

}  // namespace Quorvel::Standard
