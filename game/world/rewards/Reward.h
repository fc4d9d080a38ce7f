/// The base of all that appears in the house to be tapped. A pickup pops up, falls, and then flies to its bar or
/// expires.
#pragma once

#include "game/shell/Sound.h"
#include "platform/animation/Animator.h"
#include "platform/input/Pointer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactHandlers.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Template.h"

namespace game {

/// Its object carries an audio source and an animator; a body and a collider are optional.
class Reward : public Component, public PressHandler, public ContactStayHandler {
public:
    AudioClip appearSound;
    bool expires = true;

    // Seconds.
    float collectDuration = 17.5f;
    float flightDuration = 0.5f;

    /// Makes a pickup a little above the foot of whatever gives it. It is still to be launched.
    static Reward& SpawnAbove(const Template& pickup, Vec2 foot);

    /// Launches a pickup that has just been made.
    void Initialize(bool strongerSpread);

    void PlayAppearSound();
    void DisableAppearSound() { m_shouldPlayAppearSound = false; }

    /// Does nothing to one that is on its way already, or has expired.
    virtual void AnimateToWallet();

    /// Takes it away uncollected, once its present clip has had time to end.
    void Discard();

    void ColliderSetActive(bool active);

    void OnPointerDown(const Pointer& pointer) override;
    void OnContactStay(Collider& other) override;

protected:
    void OnCreate() override;
    void OnLateFrame() override;

    /// The flight is over. It comes once.
    virtual void Collect() { GetObject().Destroy(); }

    Ref<Collider> m_col;
    Ref<Animator> m_animator;
    Ref<AudioSource> m_audioSource;
    Vec3 m_flyTargetPos;

private:
    enum class Stage { InHouse, Flying, Over };

    void Lie();
    void Fly();
    void LeaveHouse(Stage stage);
    void Trigger(std::string_view trigger);

    Ref<RigidBody> m_rb;
    Stage m_stage = Stage::InHouse;
    bool m_shouldPlayAppearSound = true;
    bool m_isExpiring = false;
    float m_collectTimer = 0;
    float m_flyTimer = 0;
    Vec3 m_flyStartPos;
    Vec3 m_flyStartScale;
};

}  // namespace game
