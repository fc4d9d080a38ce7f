/*
 * Shows the wallet's diamonds: the wallet's events bring the new total, which replaces the text
 * and fires a trigger for gain or loss. A change in the ad services only updates the plus sign.
 */
#include "game/screens/economy/UIDiamondsBar.h"

#include "game/screens/economy/Wallet.h"
#include "game/world/locks/LockDiamond.h"
#include "sdk/ads/AdServices.h"

namespace game {

void UIDiamondsBar::OnEnable() {
    Instance = this;
    ShowOffer();
}

void UIDiamondsBar::ShowOffer() {
    if (plusIndicator) plusIndicator->SetActive(ombrelo::AdServices::RewardedAdsEnabled());
}

void UIDiamondsBar::OnStart() {
    UICounter::OnStart();
    Wallet::OnDiamondAdded.Subscribe(this, [this](int diamonds) { ShowChange(diamonds, "Collected"); });
    Wallet::OnDiamondsSpent.Subscribe(this, [this](int diamonds) { ShowChange(diamonds, "Spend"); });
    LockDiamond::OnNotEnoughDiamonds.Subscribe(this, [this] { Trigger("NotEnough"); });
    ombrelo::AdServices::OnStateChange.Subscribe(this, [this](int) { ShowOffer(); });
    ShowOffer();
    // The events tell only of changes, so the first total is read here.
    SetDiamondsBarText(Wallet::Instance().Diamonds());
}

void UIDiamondsBar::SetDiamondsBarText(int diamonds) {
    m_levelText->SetText(std::to_string(diamonds));
}

void UIDiamondsBar::ShowChange(int diamonds, std::string_view trigger) {
    SetDiamondsBarText(diamonds);
    Trigger(trigger);
}

}  // namespace game
