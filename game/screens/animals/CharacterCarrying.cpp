// An animal in the player's hand, from the press to the throw.
#include <numeric>

#include "game/screens/animals/Character.h"
#include "platform/base/Time.h"

namespace game {

using enum CharacterState;

namespace {

constexpr float MAX_THROW_SPEED = 5;  // units a second
constexpr float PULSE_SECONDS = 0.15f;
constexpr float PULSE_AMPLITUDE = 0.15f;

/// Within its layer, in front of every other animal.
constexpr int CARRIED_ORDER = 100;

}  // namespace

void Character::OnPointerDown(const Pointer& pointer) {
    // A second finger cannot take over an animal that is already held.
    if (m_charState == STATE_PICKED_UP) return;
    m_evData = pointer;
    // Keeping the grip's distance from the feet stops the animal from jumping to the finger.
    m_offset = Vec2(Item::HousePointUnder(pointer->position)) - m_rigidBody->Position();
    m_dragDirectionSamplingVector = {};
    // Without its collider it passes through planks, and no contact can end the carrying.
    m_collider->SetEnabled(false);
    LetGoOfEverything();

    m_characterAnimations->PlayPickedUp();
    OnCharacterPickedUp.Raise();
    // Follows LetGoOfEverything, which puts the original order back.
    SetLayer(m_originalLayer, CARRIED_ORDER);
    m_as->Play(pickupClip);
    m_charState = STATE_PICKED_UP;
    m_pulse.Stop();
    m_pulse = StartRoutine(PulseShortOnce());
}

void Character::OnPointerUp(const Pointer& pointer) {
    // Another finger's lifting is ignored. The throw itself waits for the next physics step.
    if (pointer == m_evData) m_charState = STATE_RELEASED;
}

void Character::OnFrame() {
    // The finger may have lifted while the house was hidden.
    if (m_charState == STATE_PICKED_UP && !m_evData->isDown) m_charState = STATE_RELEASED;
}

void Character::Move(Vec2 screenPosition) {
    m_rigidBody->MovePosition(Vec2(Item::HousePointUnder(screenPosition)) - m_offset);
    if (const Vec2 overshoot = Item::EdgeOvershoot(screenPosition); overshoot != Vec2()) {
        OnCharacterAtEdge.Raise(overshoot);
    }
    SampleSwipeDirection();
}

void Character::SampleSwipeDirection() {
    std::shift_left(m_dragDirectionSamplingVector.begin(), m_dragDirectionSamplingVector.end(), 1);
    m_dragDirectionSamplingVector.back() = m_evData->delta;
}

void Character::Release() {
    const auto& samples = m_dragDirectionSamplingVector;
    const Vec2 swipe = std::accumulate(samples.begin(), samples.end(), Vec2()) / float(samples.size() - 1);

    // Nothing reads the pointer after this, as OnFrame and Move use it only while the animal is
    // held.
    m_evData = nullptr;
    m_collider->SetEnabled(true);
    SetStateToFalling();
    // Given after SetStateToFalling, which makes a body taken from a walk dynamic again. A swipe
    // of length 8 is cut to 5 in the same direction; one of 3 stays, and a zero swipe is never
    // normalised.
    m_rigidBody->velocity = glm::length(swipe) > MAX_THROW_SPEED ? glm::normalize(swipe) * MAX_THROW_SPEED : swipe;
    OnCharacterReleased.Raise();
}

Routine Character::PulseShortOnce() {
    for (float progress = 0; progress <= 1; progress += Time::Delta() / PULSE_SECONDS) {
        // Goes from 1 up to 1.3 at half time and back to 1.
        const float scale = 1 + PULSE_AMPLITUDE * (1 - std::cos(2 * PI * progress));
        GetObject().SetLocalScale({scale, scale, m_originalScale.z});
        co_await NextFrame();
    }
    // The last frame rarely falls on exactly 1, so the scale is restored here.
    GetObject().SetLocalScale(m_originalScale);
}

}  // namespace game
