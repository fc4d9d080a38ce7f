/*
 * Opens when the wallet's level is at least the lock's own, and otherwise refuses and raises
 * OnNotEnoughXP. The tap settles it, without passing through PENDING.
 */
#include "game/world/locks/LockLevel.h"

#include "game/screens/economy/UILevelXPBar.h"
#include "game/screens/economy/Wallet.h"

namespace game {

void LockLevel::Initialize(int level, const std::string& lockName) {
    LockBase::Initialize(level, lockName);
    m_levelToUnlock = level;
    ShowText(LevelCaption(level));
}

bool LockLevel::TryAutoUnlock() const {
    return Wallet::Instance().CurrentLevel() >= m_levelToUnlock;
}

void LockLevel::TryUnlock() {
    if (TryAutoUnlock()) return Unlock(false);
    UnableToUnlock();
    OnNotEnoughXP.Raise();
}

}  // namespace game
