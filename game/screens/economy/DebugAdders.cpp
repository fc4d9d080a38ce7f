/*
 * Makes a tap on a counter pay out at once while debugging or cheating. Otherwise the diamond
 * counter opens its popup, if one is set, the configuration is for release and rewarded ads are
 * enabled, and the experience counter does nothing.
 */
#include "game/screens/economy/DebugAdders.h"

#include "game/screens/economy/Wallet.h"
#include "game/shell/Config.h"
#include "sdk/ads/AdServices.h"

namespace game {

namespace {

bool TapsGiveRewards() {
    return Config::DEBUG || Config::CHEAT;
}

}  // namespace

void DiamondsDebugAdder::OnPointerClick(const Pointer&) {
    if (TapsGiveRewards()) {
        Wallet::Instance().AddDiamond(1, true);
    } else if (ombrelo::AdServices::RewardedAdsEnabled() && Config::RELEASE_CONFIG && diamondsPopup) {
        diamondsPopup->Show();
    }
}

void XPDebugAdder::OnPointerClick(const Pointer&) {
    if (TapsGiveRewards()) Wallet::Instance().AddExperience(true);
}

}  // namespace game
