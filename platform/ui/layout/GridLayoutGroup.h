/// Cells of one size, filled row by row.
#pragma once

#include "platform/ui/layout/LayoutGroup.h"

namespace engine {

struct GridLayoutDef {
    Vec2 cellSize{100};
    Vec2 spacing{};
    int columns = 0;  // 0: as many as fit
    Insets padding;
    Align alignment = Align::Top;
};

class GridLayoutGroup final : public LayoutGroup {
public:
    explicit GridLayoutGroup(const GridLayoutDef& def = {})
        : LayoutGroup(def.padding, def.alignment),
          m_cellSize(def.cellSize),
          m_spacing(def.spacing),
          m_columns(def.columns) {}

    Vec2 CellSize() const { return m_cellSize; }
    Vec2 Spacing() const { return m_spacing; }
    void SetCellSize(Vec2 size) { SetProperty(m_cellSize, size); }
    void SetSpacing(Vec2 spacing) { SetProperty(m_spacing, spacing); }
    void SetColumns(int columns) { SetProperty(m_columns, columns); }

    /// How many cells a row has room for at the present width; at least 1.
    int ColumnCount() const;

private:
    void CalculateLayoutInput(Axis axis) override;
    void SetLayout(Axis axis) override;

    int CellsInUse(Axis axis) const;
    float Span(Axis axis, int cells) const;

    Vec2 m_cellSize;
    Vec2 m_spacing;
    int m_columns;
};

}  // namespace engine
