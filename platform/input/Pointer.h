/// A finger's gesture, and the interfaces through which a component takes part in it.
#pragma once

#include <memory>

#include "platform/base/Math.h"
#include "platform/scene/Object.h"

namespace engine {

/// Positions are screen pixels from the bottom left.
struct PointerState {
    int finger = 0;  // the mouse is 0
    Vec2 position;
    Vec2 delta;  // in this frame
    Vec2 pressPosition;
    bool isDown = true;
    bool isDragging = false;  // some `DragHandler` has taken it
    Ref<Object> over;         // what it is over now
};

/// One live record for each gesture: whoever keeps it can read it each frame. It keeps its last values afterwards.
using Pointer = std::shared_ptr<const PointerState>;

// Each kind of event goes to the nearest object, from the one under the finger upwards, that has a running handler
// of that kind, and there to all of them.

class PressHandler {
public:
    virtual void OnPointerDown(const Pointer& pointer) = 0;

    /// When the finger lifts, wherever it is and whatever has become of the collider. It comes before the click and
    /// the end of the drag.
    virtual void OnPointerUp(const Pointer&) {}

protected:
    ~PressHandler() = default;
};

/// A press and a release on the same object, unless another object took the gesture as a drag.
class ClickHandler {
public:
    virtual void OnPointerClick(const Pointer& pointer) = 0;

protected:
    ~ClickHandler() = default;
};

/// Begins once the finger is `DRAG_THRESHOLD` from where it was pressed.
class DragHandler {
public:
    static constexpr float DRAG_THRESHOLD = 10;  // pixels

    /// At the press, before it is known whether a drag will follow.
    virtual void OnPotentialDrag(const Pointer&) {}
    virtual void OnBeginDrag(const Pointer&) {}
    virtual void OnDrag(const Pointer& pointer) = 0;
    virtual void OnEndDrag(const Pointer&) {}

protected:
    ~DragHandler() = default;
};

/// Follows a finger that is down, whatever took its press. The exit also comes when the finger lifts, after the
/// release, and when the object hides.
class HoverHandler {
public:
    virtual void OnPointerEnter(const Pointer& pointer) = 0;
    virtual void OnPointerExit(const Pointer& pointer) = 0;

protected:
    ~HoverHandler() = default;
};

/// Takes the wheel while the mouse is over it; `Input::WheelDelta` then reads 0.
class WheelHandler {
public:
    /// In pixels; positive is away from the player.
    virtual void OnWheel(float delta) = 0;

protected:
    ~WheelHandler() = default;
};

}  // namespace engine
