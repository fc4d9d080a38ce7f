/// Runs an animal's walk, and keeps its clip in step with where it is heading.
#pragma once

#include "game/screens/animals/CharacterAnimations.h"
#include "game/screens/animals/CharacterPath.h"

namespace game {

class CharacterNavigator {
public:
    CharacterNavigator(RigidBody& charBody, CharacterAnimations& charAnimations)
        : m_charBody(charBody), m_charAnimations(charAnimations) {}

    void SetPath(PlatformPath platforms, Platform& currentPlatform);
    void StartNavigation();
    void Reset();
    void PhysicsStep();

    InteractiveTreeObject* CurrentTargetObj() const {
        return m_currentPath ? m_currentPath->CurrentTargetObject() : nullptr;
    }
    Platform* CurrentPlatform() const { return m_currentPath ? m_currentPath->CurrentPlatform() : nullptr; }
    bool PathContainsPlatform(Platform& platform) const { return m_currentPath && m_currentPath->Contains(platform); }

    bool Arrived() const { return m_state == NavigatorState::STATE_ARRIVED; }

    /// There is no walk, or it has broken off.
    bool Static() const { return m_state == NavigatorState::STATE_STATIC; }

private:
    enum class NavigatorState { STATE_STATIC, STATE_NAVIGATING, STATE_ARRIVED };

    void PlayMovement(CharacterPath::HeadingDirection heading);

    Ref<RigidBody> m_charBody;
    Ref<CharacterAnimations> m_charAnimations;
    std::optional<CharacterPath> m_currentPath;
    NavigatorState m_state = NavigatorState::STATE_STATIC;
};

}  // namespace game
