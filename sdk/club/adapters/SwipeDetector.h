/// Drags on the club's screens: a swipe over an area, and a drag that is meant for the list around it.
#pragma once

#include "platform/ui/controls/ScrollView.h"

namespace ombrelo {

/// The side from which the content comes in: a finger that moves left is `Right`.
enum class SubscriptionSwipeDirection { None, Up, Down, Left, Right };

/// Tells of one swipe for each press at most, as soon as it is long enough. It takes the drags on its object, so in a
/// list it wants a `PropagateDrag` beside it.
class SwipeDetector : public engine::Component, public engine::PressHandler, public engine::DragHandler {
public:
    float minSwipeLength = 200;  // pixels at the reference resolution; it grows with the screen's area
    engine::Vec2 referenceResolution{2000, 2000};
    engine::Event<SubscriptionSwipeDirection> OnSwipeDetected;

    void OnPointerDown(const engine::Pointer&) override { m_swipeOccured = false; }
    void OnDrag(const engine::Pointer& pointer) override { Evaluate(*pointer); }
    void OnPointerUp(const engine::Pointer& pointer) override { Evaluate(*pointer); }

private:
    void OnEnable() override;
    void Evaluate(const engine::PointerState& pointer);

    float m_adjustedMinSwipeLength = 0;
    bool m_swipeOccured = false;
};

class PropagateDrag : public engine::Component, public engine::DragHandler, public engine::WheelHandler {
public:
    engine::Ref<engine::ScrollView> scrollView;

    void OnPotentialDrag(const engine::Pointer& pointer) override { scrollView->OnPotentialDrag(pointer); }
    void OnBeginDrag(const engine::Pointer& pointer) override { scrollView->OnBeginDrag(pointer); }
    void OnDrag(const engine::Pointer& pointer) override { scrollView->OnDrag(pointer); }
    void OnEndDrag(const engine::Pointer& pointer) override { scrollView->OnEndDrag(pointer); }
    void OnWheel(float delta) override { scrollView->OnWheel(delta); }
};

}  // namespace ombrelo
