/// The base of components that place their object's children.
#pragma once

#include "platform/render/text/Alignment.h"
#include "platform/ui/layout/Layout.h"

namespace engine {

/// Positions count from the group's left and from its top.
class LayoutGroup : public Component, public LayoutSource {
public:
    const Insets& Padding() const { return m_padding; }
    void SetPadding(Insets padding);
    void SetChildAlignment(Align alignment);

    /// Whether a child of a group is placed by it.
    static bool TakesPart(const Object& child);

    LayoutSize Measure(Axis axis) final;
    void Arrange(Axis axis);

protected:
    explicit LayoutGroup(Insets padding = {}, Align childAlignment = Align::TopLeft)
        : m_padding(padding), m_childAlignment(childAlignment) {}

    /// Reports the group's own size through `SetLayoutInputForAxis`. For heights, the widths have settled.
    virtual void CalculateLayoutInput(Axis axis) = 0;

    /// Places the children through `SetChildAlongAxis`; first called for `Horizontal`, then for `Vertical`.
    virtual void SetLayout(Axis axis) = 0;

    /// Where children that need so much room, padding aside, begin.
    float GetStartOffset(Axis axis, float requiredSpace) const;
    static void SetChildAlongAxis(RectTransform& child, Axis axis, float position, float size) {
        child.SetInsetAndSize(axis, position, size);
    }
    void SetLayoutInputForAxis(Axis axis, LayoutSize size) { m_input[axis] = size; }

    /// The children that take part, in their order.
    const Refs<RectTransform>& RectChildren() const { return m_children; }
    RectTransform& GetRect() const { return RectTransform::Of(GetObject()); }

    /// 0 for left or top, 1 for right or bottom.
    float AlignmentOn(Axis axis) const { return AlignFraction(m_childAlignment)[axis]; }

    /// Stores a setting, and marks the layout if that changes it.
    template <class T>
    void SetProperty(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Layout::MarkForRebuild(*this);
    }

    void OnEnable() override { Layout::MarkForRebuild(*this); }

private:
    void OnLayout() final;
    void CollectChildren();

    Insets m_padding;
    Align m_childAlignment;
    std::array<LayoutSize, 2> m_input;
    Refs<RectTransform> m_children;
    Refs<Object> m_arranged;  // the active children at the last arrangement
};

}  // namespace engine
