/*
 * Opens the popup when a spend channel reports too few diamonds, and runs its ad button.
 * `WatchAdToGetDiamond` starts a rewarded ad, whose outcome comes to `OnAdFinished`: it either
 * adds the diamonds and closes the popup, or refuses with a sound and leaves it open.
 */
#include "game/screens/popups/UIGetDiamondsPopup.h"

#include "game/screens/economy/SpendChannel.h"
#include "game/screens/economy/Wallet.h"
#include "game/world/locks/LockBase.h"
#include "game/world/locks/RewardedAd.h"

namespace game {

void UIGetDiamondsPopup::OnCreate() {
    UIPopup::OnCreate();
    // One handler serves both the locks of the house and the animals of the dress-up scene.
    for (SpendChannel* channel : {&SpendChannel::house, &SpendChannel::dressUp})
        channel->OnNotEnoughDiamonds.Subscribe(this, &UIGetDiamondsPopup::OnNotEnoughDiamonds);
}

void UIGetDiamondsPopup::OnNotEnoughDiamonds() {
    // The map's popup hears the dress-up scene too, while the map is hidden.
    if (IsRunning() && ombrelo::AdServices::RewardedAdsEnabled()) Show();
}

void UIGetDiamondsPopupOpenBtn::OnPointerClick(const Pointer&) {
    if (m_popup) m_popup->Show();
}

void UIGetDiamondsPopupGetFreeBtn::OnCreate() {
    m_popup = GetObject().InParents<UIGetDiamondsPopup>();
    m_as = AddSource(GetObject());
    m_cantAddClip = AudioClip::Load(LockBase::REFUSAL_SOUND);
    m_btnClickClip = AudioClip::Load("Sounds/FX/click");
}

void UIGetDiamondsPopupGetFreeBtn::WatchAdToGetDiamond() {
    m_as->PlayOneShot(m_btnClickClip);
    const auto& location = ombrelo::AdLocation::KEYWORD_REWARD_COINS;
    // A false result is refused at once; otherwise the answer is left to `OnAdFinished`.
    if (!ShowRewardedAd(location, *this, &UIGetDiamondsPopupGetFreeBtn::OnAdFinished)) Refuse();
}

void UIGetDiamondsPopupGetFreeBtn::OnAdFinished(bool success) {
    success ? GiveDiamond() : Refuse();
}

void UIGetDiamondsPopupGetFreeBtn::GiveDiamond() {
    Wallet::Instance().AddDiamond(m_increaseAmt, true);
    if (m_popup) m_popup->Hide();
}

void UIGetDiamondsPopupGetFreeBtn::Refuse() {
    if (m_animator) m_animator->SetTrigger("cant");
    m_as->PlayOneShot(m_cantAddClip);
}

}  // namespace game
