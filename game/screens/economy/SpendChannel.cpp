/*
 * Carries a lock's question to the popup and the popup's answer back. Ask answers at once if the
 * wallet holds too little; otherwise it subscribes the lock to the popup's two events, and the
 * first of them ends the waiting.
 */
#include "game/screens/economy/SpendChannel.h"

#include "game/screens/economy/Wallet.h"

namespace game {

SpendChannel SpendChannel::house;
SpendChannel SpendChannel::dressUp;

namespace {

bool CanAfford(int price) {
    return Wallet::Instance().Diamonds() >= price;
}

}  // namespace

void SpendChannel::Ask(Component& lock, int price, SpriteId icon, std::function<void(SpendAnswer)> answer) {
    if (!CanAfford(price)) return answer(SpendAnswer::NotEnoughDiamonds);

    // Comes before the new lock subscribes, or it would be dismissed along with the earlier one.
    if (m_waiting && m_waiting != &lock) OnDismissed.Raise();
    StopWaiting();
    m_waiting = lock;
    OnConfirmButtonClicked.Subscribe(&lock, [this, price, answer] {
        StopWaiting();
        // The balance may have changed while the popup was open, so it is checked again.
        answer(CanAfford(price) ? SpendAnswer::Confirmed : SpendAnswer::NotEnoughDiamonds);
    });
    OnDismissed.Subscribe(&lock, [this, answer] {
        StopWaiting();
        answer(SpendAnswer::Dismissed);
    });
    OnEnoughDiamonds.Raise(price, std::move(icon));
}

void SpendChannel::StopWaiting() {
    if (!m_waiting) return;
    OnConfirmButtonClicked.Unsubscribe(m_waiting.Get());
    OnDismissed.Unsubscribe(m_waiting.Get());
    m_waiting = nullptr;
}

}  // namespace game
