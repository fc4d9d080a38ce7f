/*
 * Follows one press at a time, ignoring further pointers until it ends.
 */
#include "platform/ui/controls/Control.h"

#include <utility>

#include "platform/ui/CanvasGroup.h"

namespace engine {

bool Control::IsInteractable() const {
    return interactable && IsRunning() && CanvasGroup::Above(&GetObject()).interactable;
}

void Control::OnPointerDown(const Pointer& pointer) {
    if (m_press || !IsInteractable()) return;
    m_press = pointer;
    OnPressed.Raise();
}

void Control::OnPointerUp(const Pointer& pointer) {
    if (pointer == m_press) Release();
}

void Control::OnFrame() {
    // A drag ends the press, unless the control handles drags itself.
    if (m_press && m_press->isDragging && !dynamic_cast<DragHandler*>(this)) Release();
}

void Control::Release() {
    // Clearing first means a second call raises nothing.
    if (std::exchange(m_press, nullptr)) OnReleased.Raise();
}

}  // namespace engine
