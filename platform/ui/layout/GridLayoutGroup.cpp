/*
 * Children take their cells in order, and the column count, fixed or taken from the width, decides
 * both where a row breaks and how many rows there are. The height therefore holds only once the
 * width is set.
 */
#include "platform/ui/layout/GridLayoutGroup.h"

namespace engine {

namespace {

/// Keeps a column that fits exactly from being lost to rounding.
constexpr float SLACK = 0.01f;

}  // namespace

int GridLayoutGroup::ColumnCount() const {
    if (m_columns > 0) return m_columns;
    // One spacing is added because the last column has none behind it: 320 of room with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3 columns.
    const float room = GetRect().Width() - Padding().Along(Horizontal) + m_spacing.x + SLACK;
    return std::max(1, int(room / std::max(m_cellSize.x + m_spacing.x, 1.0f)));
}

void GridLayoutGroup::CalculateLayoutInput(Axis axis) {
    const int preferred = CellsInUse(axis);
    // Columns that adapt can shrink to one; rows can't be given up.
    const int min = axis == Horizontal && m_columns <= 0 ? std::min(preferred, 1) : preferred;
    const float padding = Padding().Along(axis);
    SetLayoutInputForAxis(axis, {padding + Span(axis, min), padding + Span(axis, preferred)});
}

void GridLayoutGroup::SetLayout(Axis axis) {
    const int columns = ColumnCount();
    const float start = GetStartOffset(axis, Span(axis, CellsInUse(axis)));
    int index = 0;
    for (RectTransform* child : RectChildren()) {
        const int cell = axis == Horizontal ? index % columns : index / columns;
        SetChildAlongAxis(*child, axis, start + (m_cellSize + m_spacing)[axis] * float(cell), m_cellSize[axis]);
        ++index;
    }
}

int GridLayoutGroup::CellsInUse(Axis axis) const {
    const int count = int(RectChildren().size());
    const int columns = ColumnCount();
    // Rounds up: 7 children in 3 columns take 3 rows.
    return axis == Horizontal ? std::min(count, columns) : (count + columns - 1) / columns;
}

float GridLayoutGroup::Span(Axis axis, int cells) const {
    return cells > 0 ? (m_cellSize + m_spacing)[axis] * float(cells) - m_spacing[axis] : 0;
}

}  // namespace engine
