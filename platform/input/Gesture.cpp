/*
 * Turns one finger's path into calls on the handlers of objects: press, click, drag and hover.
 * Begin picks the objects for press, click and drag, and these stay the targets wherever the
 * finger goes, while the hovered object follows it. Begin comes first, then Continue, and End
 * last; the position and delta in the shared state must be updated before each call.
 */
#include "platform/input/Gesture.h"

namespace engine {

Gesture::Gesture(int finger, Vec2 position)
    : m_state(std::make_shared<PointerState>(
          PointerState{.finger = finger, .position = position, .pressPosition = position})) {}

void Gesture::Begin(Object* under) {
    m_pressed = FindHandler<PressHandler>(under);
    m_clicked = FindHandler<ClickHandler>(under);
    m_dragged = FindHandler<DragHandler>(under);
    Hover(under);
    SendTo(m_pressed, &PressHandler::OnPointerDown, m_state);
    SendTo(m_dragged, &DragHandler::OnPotentialDrag, m_state);
}

void Gesture::Continue(Object* under) {
    Hover(under);
    if (!m_dragged || !m_dragged->IsActive() || m_state->delta == Vec2()) return;
    if (!m_state->isDragging) {
        // Measured from the press and not from the last frame, so a slow drag also gets past the
        // threshold in time.
        if (glm::distance(m_state->position, m_state->pressPosition) < DragHandler::DRAG_THRESHOLD) return;
        m_state->isDragging = true;
        // A drag cancels the click of another object, such as a button in a scrolling list. An
        // object that handles both keeps its click.
        if (m_clicked != m_dragged) m_clicked = nullptr;
        SendTo(m_dragged, &DragHandler::OnBeginDrag, m_state);
    }
    SendTo(m_dragged, &DragHandler::OnDrag, m_state);
}

void Gesture::End(bool mayClick) {
    m_state->isDown = false;
    SendTo(m_pressed, &PressHandler::OnPointerUp, m_state);
    // Clicks if the finger is let go over the object it pressed. After a cancelled click the
    // target is null, so nothing is sent.
    if (mayClick && FindHandler<ClickHandler>(m_state->over) == m_clicked) {
        SendTo(m_clicked, &ClickHandler::OnPointerClick, m_state);
    }
    if (m_state->isDragging) SendTo(m_dragged, &DragHandler::OnEndDrag, m_state);
    Hover(nullptr);
}

void Gesture::Hover(Object* under) {
    m_state->over = under;
    Object* hovered = FindHandler<HoverHandler>(under);
    // Moving between children of the same hover handler sends neither exit nor enter.
    if (hovered == m_hovered) return;
    SendTo(m_hovered, &HoverHandler::OnPointerExit, m_state);
    m_hovered = hovered;
    SendTo(m_hovered, &HoverHandler::OnPointerEnter, m_state);
}

}  // namespace engine
