/// The older level badge. Unlike `LockLevel` it only answers: whoever uses it plays its sounds and opens it.
#pragma once

#include "game/shell/Sound.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Label.h"

namespace game {

class Lock : public Component {
public:
    enum class State { Enabled, PlayingLocked, Unlocking, Unlocked, Disabled };

    Ref<Label> m_levelToUnlockText;

    /// The visible part, hidden until `Initialize`.
    Ref<Object> m_lockTransform;

    /// With the trigger "Unlocked"; optional.
    Ref<Animator> m_animator;

    AudioClip m_lockedSound;
    AudioClip m_unlockSound;

    void Initialize(const std::string& name, int levelToUnlock);

    /// Whether the wallet's level, or the given one, is high enough.
    bool TryUnlock();
    bool TryUnlock(int level);

    void Unlock();
    bool Locked() const { return m_lockState == State::Enabled || m_lockState == State::PlayingLocked; }
    void PlayLockedSound();

private:
    void OnCreate() override;
    void OnFrame() override;

    State m_lockState = State::Disabled;
    int m_level = 0;
    Ref<AudioSource> m_audioSource;
};

}  // namespace game
