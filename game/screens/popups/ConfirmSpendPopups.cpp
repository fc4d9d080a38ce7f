/*
 * Shows the price and icon that its channel offers, and sends the answer back as one of the
 * channel's events.
 */
#include "game/screens/popups/ConfirmSpendPopups.h"

namespace game {

void ConfirmSpendPopup::OnCreate() {
    UIPopup::OnCreate();
    m_channel.OnEnoughDiamonds.Subscribe(this, &ConfirmSpendPopup::Offer);
    if (m_icon) m_icon->preserveAspect = true;
}

void ConfirmSpendPopup::Offer(int price, SpriteId icon) {
    if (m_icon) {
        // An offer without an icon turns the image off.
        m_icon->SetEnabled(bool(icon));
        m_icon->overrideSprite = std::move(icon);
    }
    m_text->SetText(std::to_string(price));
    Show();
}

void ConfirmSpendPopup::Answer(Event<>& answer) {
    if (!IsShown()) return;
    Hide();
    answer.Raise();
}

}  // namespace game
