/// Moves a content behind a viewport, by finger, wheel or bar. It glides on when let go and springs back at the ends.
#pragma once

#include "platform/ui/controls/Slider.h"

namespace engine {

/// A drag across its one direction goes to the scroll view around it, if there is one.
class ScrollView final : public Component, public DragHandler, public WheelHandler {
public:
    Ref<RectTransform> viewport;
    Ref<RectTransform> content;  // a child of the viewport
    bool horizontal = false;
    bool vertical = true;
    bool elastic = true;
    bool inertia = true;
    Vec2 velocity{};  // canvas pixels a second

    /// With the normalised position, at most once a frame.
    Event<Vec2> OnValueChanged;

    /// 0 shows the left or the bottom end, 1 the right or the top; beyond them while it is pulled past an end. It is
    /// 0 along an axis where all fits.
    float NormalizedPosition(Axis axis) const;
    void SetNormalizedPosition(Axis axis, float position);

    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return m_drag != nullptr; }

    /// Jumps as little as shows all of a descendant of the content, or its top left if it is too large.
    void BringIntoView(const RectTransform& target);

    /// The bar moves with the content along its own axis, and hides while all fits.
    void AttachScrollbar(Scrollbar& bar);

    // An item that takes drags itself may pass them on to these.
    void OnPotentialDrag(const Pointer&) override { StopMovement(); }
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    void OnWheel(float delta) override;

    RectTransform& GetRect() const { return RectTransform::Of(GetObject()); }

private:
    void OnDisable() override;
    void OnLateFrame() override;

    bool Scrolls(Axis axis) const { return axis == Horizontal ? horizontal : vertical; }
    ScrollView* Outer() const;

    /// The anchored positions of the content that leave no gap in the viewport.
    Rect Range() const;
    void JumpTo(Vec2 position);
    void Glide(float seconds);
    void UpdateBars();

    Refs<Scrollbar> m_bars;
    Pointer m_drag;
    Ref<ScrollView> m_passedTo;
    Vec2 m_gripOffset{};  // from the finger to the content
    Vec2 m_lastPosition{};
    Vec2 m_reported{NAN};
};

}  // namespace engine
