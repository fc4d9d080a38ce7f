/// The intro's Mossling, who comes down by parachute and is later carried to the wheel.
#pragma once

#include "game/world/intro/TutorialPlatform.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/scene/Template.h"

namespace game {

/// Stands with its skeleton below the tutorial's animator, which moves it until it may be dragged.
class IntroMossling : public Component, public PressHandler {
public:
    static constexpr const char* IDLE = "move_idle3";
    /// To either side of the wheel's middle.
    static constexpr float WHEEL_REACH = 1.3f;

    static inline Event<> OnStepCompleted;

    Ref<Object> oneWheelTransform;
    Template tutorialXPStarTemplate;
    std::string draggingBoolean = "Dragging";

    void PlayAnimation(std::string_view name, bool loop) { m_skeletonAnimation->Play(name, {.loop = loop}); }
    void QueueAnimation(std::string_view name, bool loop) { m_skeletonAnimation->Queue(name, {.loop = loop}); }
    void StartWaving() { PlayAnimation("move_waving-idle", true); }
    void PlayLandSound() { m_as->Play(m_landAudioClip); }
    void PlayWheelSound() { m_as->Play(m_wheelAudioClip); }

    /// Let go anywhere but over the wheel, it returns to where it stands now.
    void EnableInteractions();
    void DisableInteractions();
    void SetWheel(TutorialPlatform& wheel) { m_wheel = wheel; }

    /// Zero while it is not held.
    Vec3 WorldPointerPosition() const;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

private:
    void OnStart() override;
    void OnLateFrame() override;
    void BeginInteraction();
    void FinishInteraction();

    Ref<Camera> m_cam;
    Ref<SkeletonAnimation> m_skeletonAnimation;
    Ref<Animator> m_animator;
    Ref<TutorialPlatform> m_wheel;
    Pointer m_evData;
    Vec3 m_offset{};
    Vec3 m_originalPos{};
    Vec3 m_targetPos{};
    bool m_interactionEnabled = false;
    bool m_interactionFinished = false;
    bool m_isInteracting = false;
    float interactionTimer = 0;
    float interactionDuration = 0;
    Ref<AudioSource> m_as;
    AudioClip m_landAudioClip;
    AudioClip m_wheelAudioClip;
};

}  // namespace game
