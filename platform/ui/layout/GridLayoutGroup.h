#pragma once
// Places the active children of its element in a grid of equal cells, row by
// row from the upper-left corner, with a fixed number of columns. Each child
// is anchored to the grid's upper-left corner and sized to the cell; the block
// of cells sits inside the padding as childAlignment says.
//
// The grid lays its children out after the frame's updates whenever its
// settings, its rectangle or its set of active children changed; LayoutChildren()
// does it at once. Between those passes, children may be moved by others.

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Math.h"
#include "platform/graphics/RectOffset.h"
#include "platform/ui/text/TextAnchor.h"

namespace Engine {

class RectTransform;

class GridLayoutGroup final : public Component {
public:
    static constexpr std::string_view TypeName = "GridLayoutGroup";
    static void Describe(FieldList<GridLayoutGroup>& f);

    const RectOffset& Padding() const { return padding; }
    void SetPadding(const RectOffset& value);
    const Vec2& CellSize() const { return cellSize; }
    void SetCellSize(const Vec2& value);
    /// Gap between neighbouring cells, horizontally and vertically.
    const Vec2& Spacing() const { return spacing; }
    void SetSpacing(const Vec2& value);
    TextAnchor ChildAlignment() const { return childAlignment; }
    void SetChildAlignment(TextAnchor value);
    /// The fixed number of columns; a count below 1 lays nothing out (logged).
    int ConstraintCount() const { return constraintCount; }
    void SetConstraintCount(int value);

    /// Places the children now.
    void LayoutChildren();

    /// After the frame's updates: lays the children out if something changed.
    void LateUpdate() override;

private:
    void CollectCells();
    bool NeedsLayout();

    RectOffset padding;
    Vec2 cellSize;
    Vec2 spacing;
    TextAnchor childAlignment;
    int constraintCount;

    bool dirty = true;
    bool reportedBadCount = false;
    Vec2 laidOutSize{-1.0f};
    std::vector<RectTransform*> cells;
    std::vector<Ref<RectTransform>> laidOut;
};

}  // namespace Engine
