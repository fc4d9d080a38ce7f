/// A grid whose cells stretch sideways, so that its columns fill its whole width.
#pragma once

#include "game/shell/Engine.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace game {

class UIAutoExpandGridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Corner StartCorner() const { return m_StartCorner; }
    Axis StartAxis() const { return m_StartAxis; }
    Vec2 CellSize() const { return m_CellSize; }
    Vec2 Spacing() const { return m_Spacing; }
    Constraint GetConstraint() const { return m_Constraint; }
    int ConstraintCount() const { return m_ConstraintCount; }

    void SetStartCorner(Corner corner) { SetProperty(m_StartCorner, corner); }
    void SetStartAxis(Axis axis) { SetProperty(m_StartAxis, axis); }
    void SetCellSize(Vec2 size) { SetProperty(m_CellSize, size); }
    void SetSpacing(Vec2 spacing) { SetProperty(m_Spacing, spacing); }
    void SetConstraint(Constraint constraint) { SetProperty(m_Constraint, constraint); }
    void SetConstraintCount(int count) { SetProperty(m_ConstraintCount, std::max(count, 1)); }

private:
    void CalculateLayoutInput(Axis axis) override;
    void SetLayout(Axis axis) override;

    int ChildCount() const { return int(RectChildren().size()); }

    /// How many columns, or rows, the constraint or else the group's size allows.
    int CellCount(Axis axis) const;

    /// The room that so many unstretched cells take.
    float Span(Axis axis, int cells) const;

    Corner m_StartCorner = Corner::UpperLeft;
    Axis m_StartAxis = Horizontal;
    Vec2 m_CellSize{100};
    Vec2 m_Spacing{};
    Constraint m_Constraint = Constraint::Flexible;
    int m_ConstraintCount = 2;
};

}  // namespace game
