/// A handle that slides along a track: on its own to pick a number, and as a scroll bar.
#pragma once

#include "platform/ui/controls/Control.h"

namespace engine {

/// The track is its own rectangle, and the handle a child of it. The least value is at the left or at the bottom.
class Slider : public Control, public DragHandler {
public:
    Axis axis = Horizontal;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<RectTransform> handle;
    Ref<RectTransform> fill;  // if set, a child that reaches from the track's start to the handle

    Event<float> OnValueChanged;

    float Value() const { return m_value; }
    void SetValue(float value, bool notify = true);

    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;

protected:
    void OnEnable() override { PlaceHandle(); }
    virtual float HandleLength() const { return handle ? handle->Size()[axis] : 0; }
    void PlaceHandle();

private:
    void OnLayout() override { PlaceHandle(); }

    /// Along the track, from its start.
    float Along(const Pointer& pointer) const;
    float HandleMiddle() const;
    float Travel() const { return GetRect().Size()[axis] - HandleLength(); }

    float m_value = 0;
    float m_grip = 0;  // how far from the handle's middle it is held
};

/// Its value runs from 0 to 1, and its handle is as long as the share of the content that shows.
class Scrollbar final : public Slider {
public:
    float size = 0.2f;
    float minHandleLength = 48;

private:
    float HandleLength() const override {
        const float track = GetRect().Size()[axis];
        return std::min(track, std::max(track * size, minHandleLength));
    }
};

}  // namespace engine
