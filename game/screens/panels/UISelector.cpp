/*
 * Shows a ring where a press began and answers whether the finger is still close to that point.
 * SetTouch starts a hold, UpdateSelector fills the ring, and Select or Discard signals the
 * outcome. Reset restores the fill and forgets the press, ready for the next one.
 */
#include "game/screens/panels/UISelector.h"

#include "game/shell/Sound.h"
#include "platform/base/Screen.h"

namespace game {

void UISelector::OnCreate() {
    Instance = this;
    m_initialFillAmount = ring->fillAmount;
    m_initialScale = GetObject().LocalScale();
    m_as = AddSource(GetObject());
    m_canvas = GetObject().InParents<Canvas>();
    Show(false);
}

void UISelector::SetTouch(Vec2 screenPosition) {
    m_initialTouchPos = PointOnCanvas(screenPosition);
    GetObject().SetPosition(m_canvas->ScreenToWorld(screenPosition));
    // Scaled from the stored original, so that repeated presses do not multiply the aspect ratio
    // again and again.
    GetObject().SetLocalScale(m_initialScale * Screen::Aspect());
    Show(true);
}

void UISelector::Select() {
    Signal(confirmSelectionClip, confirmParticles);
}

void UISelector::Discard() {
    // Only the images go; the press is remembered until Reset.
    Show(false);
    Signal(discardSelectionClip, discardParticles);
}

void UISelector::Reset() {
    ring->fillAmount = m_initialFillAmount;
    m_initialTouchPos.reset();
    Show(false);
}

bool UISelector::IsTouchWithinBounds(Vec2 screenPosition) const {
    // Without a remembered press, no touch is within bounds.
    return m_initialTouchPos &&
           glm::distance(PointOnCanvas(screenPosition), *m_initialTouchPos) < touchDeltaErrorThresh;
}

void UISelector::Show(bool shown) {
    for (Image* image : GetObject().AllInChildren<Image>()) image->SetEnabled(shown);
}

void UISelector::Signal(AudioClip clip, ParticleSystem* particles) {
    m_as->Play(clip);
    if (particles) particles->Play();
}

Vec2 UISelector::PointOnCanvas(Vec2 screenPosition) const {
    return m_canvas->ScreenToWorld(screenPosition) - m_canvas->GetObject().Position();
}

}  // namespace game
