/*
 * Keeps what rows and columns share and leaves the sizes to the derived class. Measuring and
 * arranging each collect the children afresh before the virtual step, so `RectChildren` is current
 * there. An arrangement also records the active children, and `OnLayout` compares that record with
 * the present ones before it serves the marks.
 */
#include "platform/ui/layout/LayoutGroup.h"

#include <ranges>

#include "platform/ui/layout/LayoutElement.h"

namespace engine {

namespace {

auto ActiveChildren(const Object& object) {
    return object.Children() | std::views::filter(&Object::IsActiveSelf);
}

}  // namespace

void LayoutGroup::SetPadding(Insets padding) {
    m_padding = padding;
    Layout::MarkForRebuild(*this);
}

void LayoutGroup::SetChildAlignment(Align alignment) {
    SetProperty(m_childAlignment, alignment);
}

bool LayoutGroup::TakesPart(const Object& child) {
    const auto* element = child.Get<LayoutElement>();
    const bool ignored = element && element->IsEnabled() && element->Values().ignoreLayout;
    return child.IsActiveSelf() && !ignored && child.Get<RectTransform>();
}

LayoutSize LayoutGroup::Measure(Axis axis) {
    CollectChildren();
    CalculateLayoutInput(axis);
    return m_input[axis];
}

void LayoutGroup::Arrange(Axis axis) {
    CollectChildren();
    SetLayout(axis);
    // This list needs the same filter as the comparison in `OnLayout`. Ignored children belong in
    // it too, or the two would differ and mark the layout again and again.
    m_arranged.clear();
    for (Object* child : ActiveChildren(GetObject())) m_arranged.emplace_back(child);
}

float LayoutGroup::GetStartOffset(Axis axis, float requiredSpace) const {
    // With a width of 200, padding of 10 on both sides and 100 required, 80 are left; a fraction
    // of 0.5 starts at 10 + 40 = 50.
    const float surplus = GetRect().Size()[axis] - m_padding.Along(axis) - requiredSpace;
    return (axis == Horizontal ? m_padding.left : m_padding.top) + surplus * AlignmentOn(axis);
}

void LayoutGroup::OnLayout() {
    // Objects tell nobody when they are reordered or given to another parent.
    const auto same = [](const Object* child, const Ref<Object>& arranged) { return child == arranged.Get(); };
    if (!std::ranges::equal(ActiveChildren(GetObject()), m_arranged, same)) Layout::MarkForRebuild(*this);
    Layout::Flush();
}

void LayoutGroup::CollectChildren() {
    m_children.clear();
    for (const Object* child : GetObject().Children()) {
        if (TakesPart(*child)) m_children.emplace_back(child->Get<RectTransform>());
    }
}

}  // namespace engine
