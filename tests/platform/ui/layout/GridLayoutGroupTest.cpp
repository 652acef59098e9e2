#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/layout/GridLayoutGroup.h"
#include "tests/platform/ui/UiFixture.h"

using namespace Engine;

namespace {

// A 400 x 300 grid centred on a 1080 x 1920 screen: its upper-left corner is at (340, 1110).
// Cells 100 x 50, spacing 10 x 5, padding left 20 and top 30, three columns.
class GridLayout : public Testing::UiFixture {
protected:
    GridLayout() {
        grid.SetCellSize({100, 50});
        grid.SetSpacing({10, 5});
        grid.SetPadding({20, 0, 30, 0});
        grid.SetConstraintCount(3);
        for (int i = 0; i < 7; ++i) {
            cells.push_back(&MakeRect("Cell" + std::to_string(i), gridRect.Object(), Vec2(0.5f), Vec2(0.5f), Vec2(0), Vec2(10),
                                      i == 6 ? Vec2(0, 1) : Vec2(0.5f)));
        }
    }

    /// The world upper-left corner of a cell.
    Vec2 UpperLeft(int index) { return Vec2(cells[static_cast<std::size_t>(index)]->WorldCorners()[1]); }

    SceneObject& canvas = MakeCanvas();
    RectTransform& gridRect = MakeRect("Grid", canvas, Vec2(0.5f), Vec2(0.5f), Vec2(0), Vec2(400, 300));
    GridLayoutGroup& grid = *gridRect.Object().AddComponent<GridLayoutGroup>();
    std::vector<RectTransform*> cells;
};

}  // namespace

TEST_F(GridLayout, PlacesChildrenRowByRow) {
    Frame();
    // Upper-left corners: x = 340 + 20 + 110 * column, y = 1110 - 30 - 55 * row.
    const Vec2 expected[] = {{360, 1080}, {470, 1080}, {580, 1080}, {360, 1025}, {470, 1025}, {580, 1025}, {360, 970}};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(UpperLeft(i).x, expected[i].x, 1e-3f);
        EXPECT_NEAR(UpperLeft(i).y, expected[i].y, 1e-3f);
        EXPECT_EQ(cells[static_cast<std::size_t>(i)]->GetRect().size, Vec2(100, 50));
    }
    EXPECT_EQ(cells[6]->Pivot(), Vec2(0, 1)) << "a cell keeps its pivot";
}

TEST_F(GridLayout, AlignsTheBlockOfCellsInsideThePadding) {
    grid.SetChildAlignment(TextAnchor::MiddleCenter);
    Frame();
    // The block is 3 x 100 + 2 x 10 = 320 wide and 3 x 50 + 2 x 5 = 160 high; the space
    // inside the padding is 380 x 270, so it starts 30 further right and 55 further down.
    EXPECT_NEAR(UpperLeft(0).x, 390.0f, 1e-3f);
    EXPECT_NEAR(UpperLeft(0).y, 1025.0f, 1e-3f);
}

TEST_F(GridLayout, FollowsChildrenThatComeAndGo) {
    Frame();
    cells[1]->Object().SetActive(false);
    Frame();
    EXPECT_NEAR(UpperLeft(2).x, 470.0f, 1e-3f) << "the third cell moves up into the gap";
    EXPECT_NEAR(UpperLeft(4).y, 1025.0f, 1e-3f);

    // Between passes others may move the cells; the grid only acts on changes.
    cells[0]->SetAnchoredPosition({0, 0});
    Frame();
    EXPECT_EQ(cells[0]->AnchoredPosition(), Vec2(0, 0));
    grid.SetSpacing({0, 0});
    Frame();
    EXPECT_NEAR(UpperLeft(0).x, 360.0f, 1e-3f);
    EXPECT_NEAR(UpperLeft(2).x, 460.0f, 1e-3f);
}

TEST_F(GridLayout, RefusesAColumnCountBelowOne) {
    grid.SetConstraintCount(0);
    Frame();
    Frame();
    EXPECT_EQ(log.Count(LogLevel::Warning, "column count 0"), 1);
    EXPECT_EQ(cells[0]->GetRect().size, Vec2(10)) << "children stay as they were";
}
