/*
 * Flies a pressed star to the tutorial's bar and ends the tutorial when it arrives. A press
 * records the start, target and scale, and OnLateFrame then moves the star until its last step
 * calls AddExperience on the bar and destroys the star. The two meet only through
 * TutorialXPBar::Instance, so the bar's OnCreate must have run before the star is pressed.
 */
#include "game/world/intro/TutorialXPStar.h"

#include "game/shell/Sound.h"
#include "game/world/intro/TutorialProgress.h"
#include "platform/base/Time.h"
#include "platform/physics/RigidBody.h"

namespace game {

namespace {

constexpr float SIDEWAYS_IMPULSE = -0.5f;

}  // namespace

void TutorialXPBar::OnCreate() {
    Instance = this;
    m_audioSource = AddSource(GetObject());
}

void TutorialXPBar::AddExperience() {
    m_tutorialAnimator->SetTrigger("FinishedTutorial");
    TutorialProgress::Finish();
}

void TutorialXPStar::OnCreate() {
    if (auto* body = GetObject().Get<RigidBody>()) body->AddImpulse({SIDEWAYS_IMPULSE, m_force});
    SetUpSource(GetObject().Require<AudioSource>()).Play(m_appearSound);
}

void TutorialXPStar::AnimateToWallet() {
    Object& star = GetObject();
    // With the body off, physics no longer moves the star against the positions set in
    // OnLateFrame.
    if (auto* body = star.Get<RigidBody>()) body->SetEnabled(false);
    m_flyStartPos = star.Position();
    m_flyTargetPos = TutorialXPBar::Instance->GetWorldPosition();
    m_flyStartScale = star.LocalScale();
    m_isFlyingToWallet = true;
    star.Require<Animator>().SetTrigger("Collected");
    TutorialXPBar::Instance->PlayCollectSound();
}

void TutorialXPStar::OnLateFrame() {
    if (!m_isFlyingToWallet) return;
    m_flyTimer += Time::Delta();
    const bool hasArrived = m_flyTimer >= m_flightDuration;
    // Starts slowly and ends fast: at half the time it is 1 - cos(45°), about 0.29 of the way. On
    // arrival it is exactly 1, so a long last frame cannot overshoot.
    const float eased = hasArrived ? 1 : 1 - std::cos(m_flyTimer / m_flightDuration * PI / 2);
    GetObject().SetPosition(Lerp(m_flyStartPos, m_flyTargetPos, eased));
    GetObject().SetLocalScale(Lerp(m_flyStartScale, Vec3(m_targetScaleMultiplier), eased));
    if (!hasArrived) return;
    m_isFlyingToWallet = false;
    TutorialXPBar::Instance->AddExperience();
    GetObject().Destroy();
}

}  // namespace game
