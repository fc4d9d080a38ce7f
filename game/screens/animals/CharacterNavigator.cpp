/*
 * Wraps one CharacterPath for the animal's state machine: it steps the path, plays a clip at each
 * turn and reduces the path's states to arrived or static. SetPath must come before
 * StartNavigation, which does nothing without a path.
 */
#include "game/screens/animals/CharacterNavigator.h"

namespace game {

void CharacterNavigator::SetPath(PlatformPath platforms, Platform& currentPlatform) {
    m_currentPath.emplace(std::move(platforms), *m_charBody, currentPlatform);
}

void CharacterNavigator::StartNavigation() {
    if (!m_currentPath) return;
    m_currentPath->StartFollowing();
    m_state = NavigatorState::STATE_NAVIGATING;
}

void CharacterNavigator::Reset() {
    if (m_currentPath) m_currentPath->Reset();
    m_state = NavigatorState::STATE_STATIC;
}

void CharacterNavigator::PhysicsStep() {
    if (m_state != NavigatorState::STATE_NAVIGATING) return;
    m_currentPath->PhysicsStep();
    // Asking clears the flag, so a clip starts once for each turn and is not restarted at every
    // step.
    if (m_currentPath->HeadingDirectionChanged()) PlayMovement(m_currentPath->Direction());

    using PathState = CharacterPath::PathState;
    // A broken walk looks like none at all, and Character::Seek gives up on it.
    if (m_currentPath->State() == PathState::STATE_DISAPPEARED) m_state = NavigatorState::STATE_STATIC;
    if (m_currentPath->State() == PathState::STATE_ARRIVED) m_state = NavigatorState::STATE_ARRIVED;
}

void CharacterNavigator::PlayMovement(CharacterPath::HeadingDirection heading) {
    using enum CharacterPath::HeadingDirection;
    if (heading == UP || heading == DOWN) {
        m_charAnimations->PlayClimbAnimation(heading == DOWN);
    } else {
        m_charAnimations->PlayWalkAnimation(heading == LEFT);
    }
}

}  // namespace game
