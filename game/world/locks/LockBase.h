/// The badge on a locked button. The button tries it and watches its state; it stores nothing itself.
#pragma once

#include <string>

#include "game/shell/Sound.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Label.h"

namespace game {

enum class LockState {
    DISABLED,  // not initialized
    ENABLED,   // locked, and waiting for a tap
    PENDING,   // an ad or a confirmation is under way
    UNLOCKED,
};

/// Its animator, if it has one, takes the bool "Locked" and the trigger "CantUnlock". Both it and the state last
/// through the times when the lock is hidden.
class LockBase : public Component {
public:
    static constexpr const char* UNLOCK_SOUND = "Sounds/UI/QZR_Item Unlock";
    static constexpr const char* REFUSAL_SOUND = "Sounds/UI/QZR_Locked Item";

    /// Those above, unless the template sets others.
    AudioClip m_unlockClip;
    AudioClip m_cantUnlockClip;

    /// `value` is the price or the level.
    virtual void Initialize(int value, const std::string& lockName);

    bool IsPendingPurchase() const { return m_state == LockState::PENDING; }
    bool IsLocked() const { return m_state == LockState::ENABLED; }
    bool IsUnlocked() const { return m_state == LockState::UNLOCKED; }

    virtual void TryUnlock() { m_state = LockState::PENDING; }
    virtual void Unlock(bool silent);
    virtual void UnableToUnlock();

    /// Opens it without a sound and at no cost.
    void ForceUnlock() { LockBase::Unlock(true); }

protected:
    void OnCreate() override;

    /// On the first label among its children, if there is one.
    void ShowText(const std::string& text);

    LockState m_state = LockState::DISABLED;
    Ref<Animator> m_animator;

private:
    Ref<Label> m_text;
    Ref<AudioSource> m_as;
};

/// Marks an image that stays bright while its button is dimmed.
class LockPart : public Component {};

}  // namespace game
