/*
 * Lets Mossling be dragged to the wheel and plays the ride there. A press stores the pointer, the
 * late update follows it, and the release either starts the ride or lets Mossling go back. When
 * the ride's time is up, a star is made and Mossling stays at the wheel for good. Before dragging
 * is enabled the late update sets no position, which leaves the movement to the animator.
 */
#include "game/world/intro/IntroMossling.h"

#include "game/shell/Sound.h"
#include "game/world/intro/TutorialXPStar.h"
#include "platform/base/Time.h"

namespace game {

void IntroMossling::OnStart() {
    m_cam = Camera::Main();
    m_skeletonAnimation = GetObject().Require<SkeletonAnimation>();
    m_animator = GetObject().InParents<Animator>();
    // Read once, so the wheel's place must be final by now.
    m_targetPos = oneWheelTransform->Position();
    m_as = AddSource(GetObject());
    m_landAudioClip = AudioClip::Load("Sounds/Characters/Mossling/squeak");
    m_wheelAudioClip = AudioClip::Load("Sounds/Items/InteractiveObjects (SFX and VO)/QZR_obj_int_wheel");
}

void IntroMossling::EnableInteractions() {
    m_interactionEnabled = true;
    m_originalPos = GetObject().Position();
}

void IntroMossling::DisableInteractions() {
    m_interactionEnabled = false;
    m_evData = nullptr;
}

Vec3 IntroMossling::WorldPointerPosition() const {
    if (!m_evData) return {};
    // With the camera at z -10 and Mossling at z 2 the depth is 12; the sum is right for a camera
    // at negative z.
    const float depth = std::abs(m_cam->GetObject().Position().z) + GetObject().Position().z;
    return m_cam->ScreenToWorld(m_evData->position, depth);
}

void IntroMossling::OnPointerDown(const Pointer& pointer) {
    // While one pointer holds Mossling, a second is ignored.
    if (!m_interactionEnabled || m_evData) return;
    m_evData = pointer;
    // Keeps the grabbed spot under the finger, so Mossling does not jump to it with its middle.
    m_offset = WorldPointerPosition() - GetObject().Position();
    m_animator->SetBool(draggingBoolean, true);
    PlayAnimation("move_pickedUp", true);
}

void IntroMossling::OnPointerUp(const Pointer& pointer) {
    if (pointer != m_evData) return;
    // Must be worked out before the pointer is cleared, after which the pointer's position reads
    // as zero.
    const Vec3 fromWheel = WorldPointerPosition() - m_offset - m_targetPos;
    m_evData = nullptr;
    // Let go 1.2 to the side and a little above the wheel's middle counts; 1.3 to the side, or
    // level with the middle, does not.
    if (std::abs(fromWheel.x) < WHEEL_REACH && fromWheel.y > 0) return BeginInteraction();
    m_animator->SetBool(draggingBoolean, false);
    PlayAnimation(IDLE, true);
}

void IntroMossling::OnLateFrame() {
    Object& object = GetObject();
    if (m_interactionFinished) {
        object.SetPosition(m_targetPos);
    } else if (m_evData) {
        object.SetPosition(WorldPointerPosition() - m_offset);
    } else if (m_isInteracting) {
        object.SetPosition(m_targetPos);
        interactionTimer += Time::Delta();
        if (interactionTimer > interactionDuration) FinishInteraction();
    } else if (m_interactionEnabled) {
        object.SetPosition(m_originalPos);
    }
}

void IntroMossling::BeginInteraction() {
    m_animator->SetTrigger("ReleasedOverTarget");
    PlayAnimation(TutorialPlatform::WHEEL_ANIMATION, false);
    // Taken before idle is queued, while the wheel's animation is the current one; it sets how
    // long the ride lasts.
    interactionDuration = m_skeletonAnimation->Current()->duration;
    QueueAnimation(IDLE, true);
    PlayWheelSound();
    GetObject().SetPosition(m_targetPos);
    DisableInteractions();
    m_isInteracting = true;
    if (m_wheel) m_wheel->PlayOneWheelAnimation();
    OnStepCompleted.Raise();
}

void IntroMossling::FinishInteraction() {
    DisableInteractions();
    m_isInteracting = false;
    m_interactionFinished = true;
    tutorialXPStarTemplate.Instantiate<TutorialXPStar>({.position = m_targetPos}).Char = this;
    m_animator->SetTrigger("FinishedInteraction");
}

}  // namespace game
