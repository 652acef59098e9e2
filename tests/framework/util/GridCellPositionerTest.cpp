/*
 * Tests a component that shares an object with a grid layout and shifts the cells of each column
 * by an extra height. The grid determines x and the number of columns; the positioner works out
 * each cell's y from cell size, spacing and padding and writes it again each frame. The tests push
 * a cell out of place by hand to see whether a frame puts it back or leaves it alone.
 */
#include "framework/util/GridCellPositioner.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/layout/RectTransform.h"
#include "tests/common/SceneFixture.h"

namespace {

using Engine::RectTransform;
using Engine::Vec2;
using Quorvel::Standard::GridCellPositioner;

/// A grid of 100 x 50 cells with 10 of vertical spacing and 5 of top padding, six cells in it.
class Staggered : public Testing::SceneFixture {
protected:
    Staggered() {
        Engine::SceneObject& object = scene.CreateObject("Grid");
        object.AddComponent<RectTransform>()->SetSizeDelta(Vec2(400, 400));
        grid = object.AddComponent<Engine::GridLayoutGroup>();
        grid->SetCellSize(Vec2(100, 50));
        grid->SetSpacing(Vec2(0, 10));
        Engine::RectOffset padding;
        padding.top = 5;
        grid->SetPadding(padding);
        // Three columns for six cells: cell i is in row i / 3 and column i % 3, so cell 4 is the
        // middle one of the second row.
        grid->SetConstraintCount(3);
        for (int i = 0; i < 6; ++i) {
            cells.push_back(scene.CreateObject("Cell", &object.GetTransform()).AddComponent<RectTransform>());
        }
        positioner = object.AddComponent<GridCellPositioner>();
    }

    float Y(int cell) const { return cells[static_cast<std::size_t>(cell)]->AnchoredPosition().y; }
    float X(int cell) const { return cells[static_cast<std::size_t>(cell)]->AnchoredPosition().x; }

    Engine::GridLayoutGroup* grid = nullptr;
    GridCellPositioner* positioner = nullptr;
    std::vector<RectTransform*> cells;
};

TEST_F(Staggered, LiftsEachColumnByItsHeightInEveryRowAndKeepsTheGridsX) {
    positioner->additionalHeight = {0, 20, 0};
    Frame();
    EXPECT_EQ(positioner->GridLayout(), grid);
    // Row r sits at 5 - (50 r + 10 (r + 1)).
    const float rowY[] = {-5.0f, -65.0f};
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(Y(i), rowY[i / 3] + (i % 3 == 1 ? 20.0f : 0.0f)) << "cell " << i;
        EXPECT_FLOAT_EQ(X(i), X(i % 3)) << "cell " << i;
    }
    EXPECT_LT(X(0), X(1));
    // Pushed far off by hand; the next frame must bring it back to -65 + 20 = -45.
    cells[4]->SetAnchoredPosition(Vec2(X(4), 900));
    Frame();
    EXPECT_FLOAT_EQ(Y(4), -45.0f) << "the stagger is put back every frame";
}

TEST_F(Staggered, MissingHeightsCountAsZeroAndOneColumnIsLeftAlone) {
    // One height for three columns: cell 0 moves to -5 + 7 = 2, and the columns without an entry
    // stay at the plain row heights.
    positioner->additionalHeight = {7};
    Frame();
    EXPECT_FLOAT_EQ(Y(0), 2.0f);
    EXPECT_FLOAT_EQ(Y(1), -5.0f);
    EXPECT_FLOAT_EQ(Y(5), -65.0f);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "additionalHeight has 1 entries for 3 columns"), 1);

    grid->SetConstraintCount(1);
    // This frame lets the grid lay itself out for the new count. Without it, that layout would
    // come after the cell is moved below and overwrite the 900.
    Frame();
    cells[1]->SetAnchoredPosition(Vec2(0, 900));
    Frame();
    EXPECT_FLOAT_EQ(Y(1), 900.0f) << "one column: not touched (the grid itself did not lay out again)";
}

TEST_F(Staggered, AColumnCountBelowOneIsSkippedAndSaidOnce) {
    positioner->additionalHeight = {0, 20, 0};
    // Finding a cell's row and column divides by this count, so 0 has to be caught first. The cell
    // keeps its place, and three frames give a single warning.
    grid->SetConstraintCount(0);
    cells[1]->SetAnchoredPosition(Vec2(3, 4));
    Frames(3);
    EXPECT_EQ(cells[1]->AnchoredPosition(), Vec2(3, 4));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "GridCellPositioner on 'Grid': the grid's column count 0"), 1);
}

}  // namespace
