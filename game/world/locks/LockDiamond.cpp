/*
 * Sells the opening of a lock for diamonds. With the popup, TryUnlock leaves the lock pending
 * until OnAnswer settles it; without it, the wallet decides at once.
 */
#include "game/world/locks/LockDiamond.h"

#include "game/screens/economy/Wallet.h"
#include "game/shell/Config.h"
#include "sdk/core/reporting/GoogleAnalytics.h"

namespace game {

void LockDiamond::Initialize(int price, const std::string& lockName) {
    LockBase::Initialize(price, lockName);
    m_diamondsToUnlock = price;
    ShowText(std::to_string(price));
}

void LockDiamond::TryUnlock() {
    // A balance equal to the price is enough: 50 diamonds open a lock that costs 50, and 49 do
    // not.
    if (!m_popupEnabled) return Wallet::Instance().Diamonds() >= Price() ? Unlock(false) : UnableToUnlock();

    LockBase::TryUnlock();
    m_channel.Ask(*this, Price(), m_itemIcon, [this](SpendAnswer answer) { OnAnswer(answer); });
}

void LockDiamond::OnAnswer(SpendAnswer answer) {
    switch (answer) {
        case SpendAnswer::Confirmed: return Unlock(false);
        // The base version is named here because the override would also raise
        // OnNotEnoughDiamonds, and a player who closes the popup may have plenty.
        case SpendAnswer::Dismissed: return LockBase::UnableToUnlock();
        case SpendAnswer::NotEnoughDiamonds: return UnableToUnlock();
    }
}

void LockDiamond::Unlock(bool silent) {
    if (Config::RELEASE_CONFIG) ombrelo::GoogleAnalytics::TrackEvent(m_analyticsCategory, Name());
    Wallet::Instance().SpendDiamonds(Price());
    LockBase::Unlock(silent);
}

void LockDiamond::UnableToUnlock() {
    LockBase::UnableToUnlock();
    m_channel.OnNotEnoughDiamonds.Raise();
}

}  // namespace game
