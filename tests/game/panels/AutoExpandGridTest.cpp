/*
 * Checks where the grid puts its children and how wide it makes them. The fixture holds one 300 by
 * 300 rect with the grid on it, and Fill adds plain children. Cell lays the rect out before
 * measuring, so a test can change a setting and read its effect at once.
 */
#include "game/screens/panels/layout/UIAutoExpandGridLayoutGroup.h"
#include "platform/ui/Elements.h"
#include "tests/support/EngineTest.h"

namespace game {
namespace {

using Grid = UIAutoExpandGridLayoutGroup;

class AutoExpandGridTest : public test::EngineTest {
protected:
    void Fill(int children) {
        for (int i = 0; i < children; ++i) AddRect(rect, std::to_string(i), {});
    }

    /// Left, top and width.
    Vec3 Cell(int index) {
        Layout::RebuildNow(rect);
        // The pivot is the top left corner and y points up, so the negated upper edge is the
        // distance from the top.
        const Rect bounds = RectTransform::Of(*rect.GetObject().Children().at(index)).BoundsIn(rect.GetObject());
        return {bounds.min.x, -bounds.max.y, bounds.Width()};
    }

    RectTransform& rect = RectTransform::On(Object::Create("Grid"), {.size = {300, 300}, .pivot = Vec2(0, 1)});
    Grid& grid = rect.GetObject().Add<Grid>();
};

TEST_F(AutoExpandGridTest, ColumnsStretchToFillTheWidth) {
    Layout::RebuildNow(rect);
    Fill(2);
    EXPECT_EQ(Cell(0), Vec3(0, 0, 150));
    EXPECT_EQ(Cell(1), Vec3(150, 0, 150));
}

TEST_F(AutoExpandGridTest, ConstraintCornerAndAxisPlaceTheLastChild) {
    Fill(7);
    grid.SetConstraint(Grid::Constraint::FixedColumnCount);
    grid.SetConstraintCount(3);
    EXPECT_EQ(Cell(6), Vec3(0, 200, 100));
    EXPECT_EQ(Layout::Measure(rect, Vertical).preferred, 300);

    grid.SetStartCorner(Grid::Corner::LowerRight);
    EXPECT_EQ(Cell(6), Vec3(200, 0, 100));

    grid.SetStartCorner(Grid::Corner::UpperLeft);
    grid.SetConstraint(Grid::Constraint::FixedRowCount);
    grid.SetConstraintCount(2);
    grid.SetStartAxis(Vertical);
    // Two rows filled downwards need four columns of 75 for seven children, and child 6 opens the
    // last one: 3 * 75 = 225.
    EXPECT_EQ(Cell(6), Vec3(225, 0, 75));

    grid.SetConstraintCount(0);
    EXPECT_EQ(grid.ConstraintCount(), 1);
}

}  // namespace
}  // namespace game
