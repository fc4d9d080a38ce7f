/// Rows and columns.
#pragma once

#include "platform/ui/layout/LayoutGroup.h"

namespace engine {

/// How a row or a column sizes its children along one axis.
enum class ChildSize {
    Own,        // as their rectangles are, or as their own fitters make them
    Preferred,  // as their text, image, group or `LayoutElement` asks, within the room there is
    Expand,     // the same, and then they share all that is left
};

struct LinearLayoutDef {
    float spacing = 0;
    Insets padding;
    Align alignment = Align::Center;
    ChildSize width = ChildSize::Own;
    ChildSize height = ChildSize::Own;
};

class LinearLayoutGroup : public LayoutGroup {
public:
    void SetSpacing(float spacing) { SetProperty(m_spacing, spacing); }

protected:
    LinearLayoutGroup(Axis direction, const LinearLayoutDef& def)
        : LayoutGroup(def.padding, def.alignment),
          m_direction(direction),
          m_spacing(def.spacing),
          m_childSize{def.width, def.height} {}

private:
    void CalculateLayoutInput(Axis axis) override;
    void SetLayout(Axis axis) override;

    std::vector<LayoutSize> MeasureChildren(Axis axis) const;
    LayoutSize Total(Axis axis, const std::vector<LayoutSize>& sizes) const;

    Axis m_direction;
    float m_spacing;
    std::array<ChildSize, 2> m_childSize;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    explicit HorizontalLayoutGroup(const LinearLayoutDef& def = {}) : LinearLayoutGroup(Horizontal, def) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    explicit VerticalLayoutGroup(const LinearLayoutDef& def = {}) : LinearLayoutGroup(Vertical, def) {}
};

}  // namespace engine
