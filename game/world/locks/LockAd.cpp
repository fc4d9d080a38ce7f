/*
 * Opens a lock in return for a rewarded ad. A try marks the lock as pending, and the ad's result
 * comes later through OnAdFinished.
 */
#include "game/world/locks/LockAd.h"

#include "game/world/locks/RewardedAd.h"
#include "platform/base/Strings.h"

namespace game {

using ombrelo::AdLocation;

void LockAd::Initialize(int, const std::string& lockName) {
    LockBase::Initialize(0, lockName);
    const std::string kind = Split(lockName, '_').front();
    // "Dressup_7" gives the dress-up location; a name with neither prefix counts as a tool.
    m_currentLocationKeyword = kind == "Char"      ? AdLocation::KEYWORD_PURCHASE_LIVE
                               : kind == "Dressup" ? AdLocation::KEYWORD_DRESS_UP_ITEM
                                                   : AdLocation::KEYWORD_TOOL_UNLOCK;
}

void LockAd::TryUnlock() {
    const LockState before = m_state;
    LockBase::TryUnlock();
    if (ShowRewardedAd(m_currentLocationKeyword, *this, &LockAd::OnAdFinished)) return;
    UnableToUnlock();
    // UnableToUnlock leaves the state ENABLED, so the earlier state is put back after it, not
    // before.
    m_state = before;
}

void LockAd::OnAdFinished(bool success) {
    success ? Unlock(false) : UnableToUnlock();
}

}  // namespace game
