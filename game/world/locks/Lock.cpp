/*
 * Compares a level with the badge's own and keeps the outcome as a state. A successful TryUnlock
 * only reaches Unlocking; the caller still has to call Unlock, and the next OnFrame then passes it
 * on to the animator.
 */
#include "game/world/locks/Lock.h"

#include "game/screens/economy/Wallet.h"

namespace game {

void Lock::OnCreate() {
    m_lockTransform->SetActive(false);
    m_audioSource = AddSource(GetObject());
}

void Lock::Initialize(const std::string& name, int levelToUnlock) {
    m_lockTransform->SetActive(true);
    GetObject().SetName(name);
    m_level = levelToUnlock;
    m_levelToUnlockText->SetText(std::to_string(levelToUnlock));
    m_lockState = State::Enabled;
}

bool Lock::TryUnlock() {
    return TryUnlock(Wallet::Instance().CurrentLevel());
}

bool Lock::TryUnlock(int level) {
    const bool reached = level >= m_level;
    if (!reached) m_lockTransform->SetActive(true);
    m_lockState = reached ? State::Unlocking : State::PlayingLocked;
    return reached;
}

void Lock::Unlock() {
    m_audioSource->Play(m_unlockSound);
    m_lockState = State::Unlocked;
}

void Lock::PlayLockedSound() {
    m_audioSource->Play(m_lockedSound);
}

void Lock::OnFrame() {
    // With an animator the state moves on to Disabled, so the trigger is set once for each Unlock;
    // without one it stays Unlocked.
    if (m_lockState != State::Unlocked || !m_animator) return;
    m_animator->SetTrigger("Unlocked");
    m_lockState = State::Disabled;
}

}  // namespace game
