/*
 * A drag turns the finger's place into a value, and PlaceHandle turns the value back into a place,
 * both over the track less the handle's length.
 */
#include "platform/ui/controls/Slider.h"

namespace engine {

void Slider::SetValue(float value, bool notify) {
    // Rounded before it is clamped, so the bounds win: with a maximum of 2.5, 2.5 rounds to 3 and
    // comes back as 2.5.
    value = std::max(minValue, std::min(wholeNumbers ? std::round(value) : value, maxValue));
    if (value == m_value) return;
    m_value = value;
    PlaceHandle();
    if (notify) OnValueChanged.Raise(value);
}

void Slider::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    const float offset = Along(pointer) - HandleMiddle();
    // Held by the handle, it keeps its offset and doesn't jump; a press elsewhere brings the
    // handle's middle to the finger.
    m_grip = std::abs(offset) <= HandleLength() / 2 ? offset : 0;
    if (m_grip != offset) OnDrag(pointer);
}

void Slider::OnDrag(const Pointer& pointer) {
    if (!IsInteractable() || Travel() <= 0) return;
    SetValue(Lerp(minValue, maxValue, (Along(pointer) - m_grip - HandleLength() / 2) / Travel()));
}

void Slider::PlaceHandle() {
    const float track = GetRect().Size()[axis];
    const auto place = [&](RectTransform* part, float start, float length) {
        if (part) part->SetInsetAndSize(axis, axis == Horizontal ? start : track - start - length, length);
    };
    place(handle, HandleMiddle() - HandleLength() / 2, HandleLength());
    place(fill, 0, HandleMiddle());
}

float Slider::Along(const Pointer& pointer) const {
    return (GetRect().ScreenToLocal(pointer->position) - GetRect().LocalRect().min)[axis];
}

float Slider::HandleMiddle() const {
    return HandleLength() / 2 + Travel() * InverseLerp(minValue, maxValue, m_value);
}

}  // namespace engine
