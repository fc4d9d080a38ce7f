/*
 * Slides a popup between its hidden and shown positions, and keeps its body and dimmer in step
 * with where it is.
 */
#include "game/screens/popups/UIPopup.h"

#include "platform/base/Log.h"

namespace game {

void UIPopup::OnCreate() {
    SetUpSlide();
    OnMoved();
}

void UIPopup::Show() {
    OnPopupShow.Raise();
    Slide(true);
}

void UIPopup::Hide() {
    OnPopupHide.Raise();
    Slide(false);
}

void UIPopup::HideImmediately() {
    m_isShown = false;
    SlidingRect::HideImmediately();
}

void UIPopup::Slide(bool show) {
    m_isShown = show;
    OnMoved();
    const Vec2 target = show ? m_showPosition : m_hidePosition;
    SlideTo(target, SecondsTo(target, glm::length(m_hidePosition)), show ? m_showSound : m_hideSound);
}

void UIPopup::OnMoved() {
    // A popup on its way out stays active until it is exactly at `m_hidePosition`.
    if (body) body->SetActive(m_isShown || Position() != m_hidePosition);
    // The dimmer is clear at the hidden position and full at the origin: hidden at (0, -800) and
    // now at (0, -200), its alpha is (640000 - 160000) / 640000 = 0.75.
    if (dimmer)
        dimmer->SetAlpha(
            InverseLerp(glm::dot(m_hidePosition, m_hidePosition), 0, glm::dot(Position(), m_hidePosition)));
}

void UIPopupCanceller::OnCreate() {
    m_popup = GetObject().InParents<UIPopup>();
    if (!m_popup) Log::Error("Please place a UIPopup among the parents of the canceller {}", GetObject().Path());
}

void UIPopupCanceller::OnPointerClick(const Pointer&) {
    if (m_popup) Cancel(*m_popup);
}

}  // namespace game
