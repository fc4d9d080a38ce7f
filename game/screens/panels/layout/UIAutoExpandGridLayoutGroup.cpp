/*
 * Works out how many columns and rows the children need, reports the room for them, and then
 * places them one axis at a time. Only a cell's width adapts; its height stays that of
 * `m_CellSize`. The flexible height depends on the group's width, so that must be settled first.
 */
#include "game/screens/panels/layout/UIAutoExpandGridLayoutGroup.h"

#include <limits>

namespace game {

namespace {

/// Lets a cell count that fits exactly but for rounding.
constexpr float SLACK = 0.001f;

// Rounds up: 7 cells at 3 a line take 2 + 1 = 3 lines.
int LinesFor(int cells, int perLine) {
    return cells / perLine + (cells % perLine > 0);
}

}  // namespace

int UIAutoExpandGridLayoutGroup::CellCount(Axis axis) const {
    if (m_Constraint != Constraint::Flexible) {
        const Axis fixed = m_Constraint == Constraint::FixedColumnCount ? Horizontal : Vertical;
        return axis == fixed ? m_ConstraintCount : LinesFor(ChildCount(), m_ConstraintCount);
    }
    const float step = m_CellSize[axis] + m_Spacing[axis];
    if (step <= 0) return std::numeric_limits<int>::max();
    // The last cell needs no spacing after it, so one spacing is added to the room: a width of 320
    // without padding, with cells of 100 and a spacing of 10, gives 330 / 110 = 3.
    return std::max(1, int((GetRect().Size()[axis] - Padding().Along(axis) + m_Spacing[axis] + SLACK) / step));
}

float UIAutoExpandGridLayoutGroup::Span(Axis axis, int cells) const {
    return (m_CellSize[axis] + m_Spacing[axis]) * float(cells) - m_Spacing[axis];
}

void UIAutoExpandGridLayoutGroup::CalculateLayoutInput(Axis axis) {
    int least = CellCount(axis);
    int preferred = least;
    if (m_Constraint == Constraint::Flexible && axis == Horizontal) {
        least = 1;
        // Prefers a shape close to a square: 10 children ask for 4 columns.
        preferred = int(std::ceil(std::sqrt(ChildCount())));
    } else if (m_Constraint == Constraint::Flexible) {
        least = preferred = LinesFor(ChildCount(), CellCount(Horizontal));
    }
    const float padding = Padding().Along(axis);
    SetLayoutInputForAxis(axis, {padding + Span(axis, least), padding + Span(axis, preferred)});
}

void UIAutoExpandGridLayoutGroup::SetLayout(Axis axis) {
    // With no children `lines` would be zero, and the width is divided by it.
    if (RectChildren().empty()) return;

    // The counts are (columns, rows), and the children run along `m_StartAxis` first.
    const Axis across = m_StartAxis == Horizontal ? Vertical : Horizontal;
    const int perLine = CellCount(m_StartAxis);
    glm::ivec2 used;
    used[m_StartAxis] = std::min(perLine, ChildCount());
    used[across] = std::min(CellCount(across), LinesFor(ChildCount(), perLine));

    const int lines = used[axis];
    const float start = GetStartOffset(axis, Span(axis, lines));
    const float size =
        axis == Horizontal ? (GetRect().Width() - m_Spacing.x * float(lines - 1)) / float(lines) : m_CellSize.y;
    // Relies on the order of `Corner`: odd values are on the right, and 2 and 3 are at the bottom.
    const bool reversed = (axis == Horizontal ? int(m_StartCorner) % 2 : int(m_StartCorner) / 2) == 1;

    for (int i = 0; RectTransform * child : RectChildren()) {
        // With 3 columns filled row by row, child 4, counted from 0, goes to column 4 % 3 = 1 and
        // row 4 / 3 = 1.
        const int line = axis == m_StartAxis ? i % perLine : i / perLine;
        ++i;
        SetChildAlongAxis(*child, axis, start + (size + m_Spacing[axis]) * float(reversed ? lines - 1 - line : line),
                          size);
    }
}

}  // namespace game
