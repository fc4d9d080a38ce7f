/// The base of what the player presses. It needs a raycast target on or below its object.
#pragma once

#include "platform/base/Event.h"
#include "platform/input/Pointer.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class Control : public Component, public PressHandler {
public:
    static constexpr float DISABLED_ALPHA = 0.5f;

    /// If not, it is drawn faded, and takes touches without reacting.
    bool interactable = true;

    /// Multiplies its own graphic while it is pressed.
    Color pressedTint{0.9f, 0.9f, 0.9f, 1};

    /// Each press has its release: when the finger lifts, the press turns into a scroll, or the control hides.
    Event<> OnPressed;
    Event<> OnReleased;

    /// Whether it runs, and neither itself nor a group above it is locked.
    bool IsInteractable() const;
    bool IsPressed() const { return m_press != nullptr; }

    RectTransform& GetRect() const { return RectTransform::Of(GetObject()); }

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

protected:
    /// Whether a click by this finger counts.
    bool Accepts(const Pointer& pointer) const { return IsInteractable() && !pointer->isDragging; }

    void OnDisable() override { Release(); }

private:
    void OnFrame() override;
    void Release();

    Pointer m_press;
};

}  // namespace engine
