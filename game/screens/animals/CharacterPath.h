/// One walk of an animal to a piece of furniture: from joint to joint, and at last to the middle of the piece's plank.
#pragma once

#include "game/world/house/Platform.h"
#include "game/world/items/InteractiveTreeObject.h"
#include "platform/physics/RigidBody.h"

namespace game {

class CharacterPath {
public:
    enum class PathState { STATE_STATIC, STATE_NAVIGATING, STATE_ARRIVED, STATE_DISAPPEARED };
    enum class HeadingDirection { UP, DOWN, LEFT, RIGHT };

    /// This near to a place, an animal is there.
    static constexpr float ARRIVAL_DISTANCE = 0.05f;

    /// The piece on a platform, if it is one to play with; null otherwise, and for no platform.
    static InteractiveTreeObject* PlaythingOn(const Platform* platform);

    /// The last of `platforms` must carry a piece to play with.
    CharacterPath(PlatformPath platforms, RigidBody& charBody, Platform& currentPlatform);

    /// Marks the piece as targeted, so that no other animal sets out for it.
    void StartFollowing();
    void PhysicsStep();

    /// Ends the walk and takes the mark off the piece.
    void Reset();

    bool Contains(Platform& platform) const { return std::ranges::count(m_platforms, Ref(platform)) > 0; }

    /// Null once the piece has left the plank at the end of the walk.
    InteractiveTreeObject* CurrentTargetObject() const;

    /// The platform that was reached last.
    Platform* CurrentPlatform() const { return m_currentPlatform; }

    PathState State() const { return m_state; }
    HeadingDirection Direction() const { return m_currDir; }

    /// True once for each change.
    bool HeadingDirectionChanged() { return std::exchange(m_headingDirectionChanged, false); }

private:
    void ReachSegmentEnd();
    void HeadForNextPlatform();
    void BeginSegment(Vec2 end);
    void BreakOff();

    PlatformPath m_platforms;
    Ref<RigidBody> m_charBody;
    Ref<Platform> m_currentPlatform;
    Ref<Platform> m_targetPlatform;
    Ref<InteractiveTreeObject> m_targetObject;
    std::size_t m_currentTargetIndex = 0;

    Vec2 m_currentSourcePos;
    Vec2 m_currentTargetPos;
    float m_moveTimer = 0;     // the share of the segment that is done
    float m_moveDuration = 0;  // seconds

    bool m_headingDirectionChanged = false;
    bool m_finalizing = false;  // on the last segment
    PathState m_state = PathState::STATE_STATIC;
    HeadingDirection m_currDir = HeadingDirection::RIGHT;
};

}  // namespace game
