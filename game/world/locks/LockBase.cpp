/*
 * Keeps a lock's state and shows it through an animator, a sound and a label. Initialize makes it
 * ENABLED, and a try ends in Unlock or in UnableToUnlock, which returns it to ENABLED so that it
 * can be tried again.
 */
#include "game/world/locks/LockBase.h"

namespace game {

void LockBase::OnCreate() {
    m_animator = GetObject().Get<Animator>();
    if (m_animator) m_animator->keepStateWhenDisabled = true;
    m_text = GetObject().InChildren<Label>();
    m_as = AddSource(GetObject());
    DefaultClip(m_unlockClip, UNLOCK_SOUND);
    DefaultClip(m_cantUnlockClip, REFUSAL_SOUND);
}

void LockBase::Initialize(int, const std::string& lockName) {
    GetObject().SetName(lockName);
    m_state = LockState::ENABLED;
    if (m_animator) m_animator->SetBool("Locked", true);
}

void LockBase::Unlock(bool silent) {
    if (m_animator) m_animator->SetBool("Locked", false);
    // Silent drops only the sound; the animator and the state change either way.
    if (!silent) m_as->Play(m_unlockClip);
    m_state = LockState::UNLOCKED;
}

void LockBase::UnableToUnlock() {
    if (m_animator) m_animator->SetTrigger("CantUnlock");
    m_as->Play(m_cantUnlockClip);
    m_state = LockState::ENABLED;
}

void LockBase::ShowText(const std::string& text) {
    if (m_text) m_text->SetText(text);
}

}  // namespace game
