/*
 * Moves a kinematic body along a list of planks at constant speed, one straight segment at a time.
 * Each segment leads to the nearer end of the next plank, and a final one to the middle of the
 * last. The piece there stays marked as targeted until Reset. The walk breaks off when the last
 * reached plank is gone or the piece has left its place, and at a joint also when the next plank
 * is missing or the piece is occupied.
 */
#include "game/screens/animals/CharacterPath.h"

#include "platform/base/Time.h"

namespace game {

namespace {

constexpr float MOVE_SPEED = 2;  // units a second

/// A shorter segment only crosses a joint, and is not worth turning for.
constexpr float MIN_TURNING_LENGTH = 0.15f;

CharacterPath::HeadingDirection HeadingOf(Vec2 way) {
    using enum CharacterPath::HeadingDirection;
    if (std::abs(way.y) > std::abs(way.x)) return way.y < 0 ? DOWN : UP;
    return way.x < 0 ? LEFT : RIGHT;
}

}  // namespace

InteractiveTreeObject* CharacterPath::PlaythingOn(const Platform* platform) {
    return platform ? dynamic_cast<InteractiveTreeObject*>(platform->treeObject.Get()) : nullptr;
}

CharacterPath::CharacterPath(PlatformPath platforms, RigidBody& charBody, Platform& currentPlatform)
    : m_platforms(std::move(platforms)), m_charBody(charBody), m_currentPlatform(currentPlatform) {}

void CharacterPath::StartFollowing() {
    m_state = PathState::STATE_NAVIGATING;
    m_currentTargetIndex = 0;
    m_finalizing = false;
    m_targetPlatform = m_platforms.back();
    m_targetObject = PlaythingOn(m_targetPlatform);
    m_targetObject->SetTargeted(true);

    // Height is left out so that the walk starts with a left or right heading. The flag is raised
    // regardless, or a first segment in that same heading would start no clip.
    m_currDir = HeadingOf({m_platforms.front()->Position().x - m_charBody->Position().x, 0});
    m_headingDirectionChanged = true;
    HeadForNextPlatform();
}

void CharacterPath::PhysicsStep() {
    if (m_state != PathState::STATE_NAVIGATING) return;
    if (!m_currentPlatform || !CurrentTargetObject()) return BreakOff();
    // Checked before moving, which also keeps a segment of no length from dividing by its zero
    // duration.
    if (glm::distance(m_charBody->Position(), m_currentTargetPos) <= ARRIVAL_DISTANCE) return ReachSegmentEnd();

    m_moveTimer += Time::PHYSICS_STEP / m_moveDuration;
    m_charBody->MovePosition(Lerp(m_currentSourcePos, m_currentTargetPos, m_moveTimer));
}

void CharacterPath::ReachSegmentEnd() {
    if (m_finalizing) {
        m_state = PathState::STATE_ARRIVED;
        m_currentPlatform = m_targetPlatform;
    } else if (m_currentTargetIndex + 1 == m_platforms.size()) {
        m_finalizing = true;
        BeginSegment(m_targetPlatform->Position());
    } else {
        // Standing at the near end of a plank counts as having reached it, so it becomes the
        // current one before the next is tried.
        m_currentPlatform = m_platforms[m_currentTargetIndex++];
        if (!m_platforms[m_currentTargetIndex] || m_targetObject->Occupied()) return BreakOff();
        HeadForNextPlatform();
    }
}

void CharacterPath::HeadForNextPlatform() {
    BeginSegment(m_platforms[m_currentTargetIndex]->GetCloserSnap({m_charBody->Position(), 0})->Position());
}

void CharacterPath::BeginSegment(Vec2 end) {
    m_currentSourcePos = m_charBody->Position();
    m_currentTargetPos = end;
    const Vec2 way = end - m_currentSourcePos;
    m_moveTimer = 0;
    // Three units take 1.5 seconds.
    m_moveDuration = glm::length(way) / MOVE_SPEED;

    // The old heading stays for short segments: a step of 0.1 up at a joint does not start the
    // climbing clip.
    if (glm::length(way) < MIN_TURNING_LENGTH || HeadingOf(way) == m_currDir) return;
    m_currDir = HeadingOf(way);
    m_headingDirectionChanged = true;
}

void CharacterPath::BreakOff() {
    Reset();
    // Set after Reset, which would otherwise leave the state static.
    m_state = PathState::STATE_DISAPPEARED;
}

void CharacterPath::Reset() {
    m_state = PathState::STATE_STATIC;
    m_currentTargetIndex = 0;
    m_platforms.clear();
    if (m_targetObject) m_targetObject->SetTargeted(false);
}

InteractiveTreeObject* CharacterPath::CurrentTargetObject() const {
    // A piece moved to another plank counts as gone, even though it still exists.
    const bool isInPlace = m_targetObject && m_targetPlatform && m_targetObject->platform == m_targetPlatform;
    return isInPlace ? m_targetObject.Get() : nullptr;
}

}  // namespace game
