/*
 * Turns the children's sizes into the size of a row or column, and its room into their places.
 * Measuring and placing both start from `MeasureChildren`, whose results stand in the order of
 * `RectChildren`, so one index serves both lists. Along the direction sizes add up with gaps
 * between them; across it the largest counts.
 */
#include "platform/ui/layout/LinearLayoutGroup.h"

#include "platform/ui/layout/ContentSizeFitter.h"

namespace engine {

namespace {

LayoutSize MeasureChild(const RectTransform& child, Axis axis, ChildSize rule) {
    if (rule == ChildSize::Own) {
        const auto* fitter = child.GetObject().Get<ContentSizeFitter>();
        const bool fitted = fitter && fitter->IsEnabled() && fitter->Fits(axis);
        const float size = fitted ? Layout::Measure(child, axis).preferred : child.Size()[axis];
        // With minimum and preferred size equal and no flexible share, neither a shortage nor a
        // surplus changes the child.
        return {size, size, 0};
    }
    LayoutSize size = Layout::Measure(child, axis);
    if (rule == ChildSize::Expand) size.flexible = std::max(size.flexible, 1.0f);
    return size;
}

}  // namespace

void LinearLayoutGroup::CalculateLayoutInput(Axis axis) {
    const LayoutSize total = Total(axis, MeasureChildren(axis));
    const float padding = Padding().Along(axis);
    SetLayoutInputForAxis(axis, {total.min + padding, total.preferred + padding, total.flexible});
}

void LinearLayoutGroup::SetLayout(Axis axis) {
    const std::vector<LayoutSize> sizes = MeasureChildren(axis);
    const float room = GetRect().Size()[axis] - Padding().Along(axis);

    if (axis != m_direction) {
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            // Across the direction each child is placed by itself. The minimum wins over the room:
            // in a room of 100, a child with a minimum of 120 gets 120 and sticks out.
            const float size =
                std::max(sizes[i].min, sizes[i].flexible > 0 ? room : std::min(room, sizes[i].preferred));
            SetChildAlongAxis(*RectChildren()[i], axis, GetStartOffset(axis, size), size);
        }
        return;
    }

    const LayoutSize total = Total(axis, sizes);
    const float surplus = std::max(room - total.preferred, 0.0f);
    // With 90 left over, flexible values of 1 and 2 receive 30 and 60.
    const float share = total.flexible > 0 ? surplus / total.flexible : 0;
    // Says how far the room reaches from the minimum to the preferred total. Two children of
    // minimum 50 and preferred 100 with a gap of 10 total 110 and 210; a room of 160 gives 0.5, so
    // both become 75.
    const float squeeze = InverseLerp(total.min, total.preferred, room);
    // Flexible children use up the surplus, so nothing remains to align.
    float position = GetStartOffset(axis, total.flexible > 0 ? room : room - surplus);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const float size = Lerp(sizes[i].min, sizes[i].preferred, squeeze) + sizes[i].flexible * share;
        SetChildAlongAxis(*RectChildren()[i], axis, position, size);
        position += size + m_spacing;
    }
}

std::vector<LayoutSize> LinearLayoutGroup::MeasureChildren(Axis axis) const {
    std::vector<LayoutSize> sizes;
    for (const RectTransform* child : RectChildren()) sizes.push_back(MeasureChild(*child, axis, m_childSize[axis]));
    return sizes;
}

LayoutSize LinearLayoutGroup::Total(Axis axis, const std::vector<LayoutSize>& sizes) const {
    const bool along = axis == m_direction;
    // The count is unsigned, so an empty list must not reach the subtraction.
    const float gaps = along && !sizes.empty() ? m_spacing * float(sizes.size() - 1) : 0;
    const auto join = [along](float all, float one) { return along ? all + one : std::max(all, one); };
    LayoutSize total{gaps, gaps, 0};
    for (const LayoutSize& size : sizes) {
        total = {join(total.min, size.min), join(total.preferred, size.preferred), join(total.flexible, size.flexible)};
    }
    return total;
}

}  // namespace engine
