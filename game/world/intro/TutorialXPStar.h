/// The star that ends the tutorial, and the bar that it flies to.
#pragma once

#include "game/world/intro/IntroMossling.h"

namespace game {

class TutorialXPBar : public Component {
public:
    static inline Ref<TutorialXPBar> Instance;

    Ref<Object> m_barStarTransform;
    AudioClip m_tapSound;
    Ref<Animator> m_tutorialAnimator;

    /// The tutorial is finished for good.
    void AddExperience();
    void PlayCollectSound() { m_audioSource->PlayOneShot(m_tapSound); }
    Vec3 GetWorldPosition() const { return m_barStarTransform->Position(); }

private:
    void OnCreate() override;

    Ref<AudioSource> m_audioSource;
};

/// Its object carries an audio source and an animator with the trigger "Collected".
class TutorialXPStar : public Component, public PressHandler {
public:
    AudioClip m_appearSound;
    float m_force = 10;
    float m_flightDuration = 1.3f;  // seconds
    float m_targetScaleMultiplier = 0.5f;
    /// Who earned it.
    Ref<IntroMossling> Char;

    void OnPointerDown(const Pointer&) override { AnimateToWallet(); }
    /// During the flight it sets out anew from where it is, and arrives no later.
    void AnimateToWallet();

private:
    void OnCreate() override;
    void OnLateFrame() override;

    bool m_isFlyingToWallet = false;
    Vec3 m_flyStartPos{};
    Vec3 m_flyTargetPos{};
    Vec3 m_flyStartScale{};
    float m_flyTimer = 0;
};

}  // namespace game
