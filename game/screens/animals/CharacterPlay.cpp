// An animal's way to a piece of furniture, and its play there.
#include "game/screens/animals/Character.h"
#include "game/world/house/Tree.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"

namespace game {

using enum CharacterState;

namespace {

constexpr float SNAP_DURATION = 0.5f;  // seconds

}  // namespace

// Being targeted is no obstacle here, since the animal that set the mark asks this too; those
// looking for a new piece check it themselves.
bool Character::CanPlayWith(const InteractiveTreeObject* object) const {
    return object && object->IsAvailable() && m_characterAnimations->KnowsHowToInteract(*object);
}

bool Character::FindInteractiveObject() {
    // The remembered plank may have left the graph since it was touched, and no path could start
    // from it.
    if (!m_currentPlatform || !Tree::instance || !Tree::instance->GetGraph().Contains(*m_currentPlatform)) return false;
    PlatformPath path = Tree::instance->GetPathToRandomObject(*m_currentPlatform);
    const InteractiveTreeObject* object = path.empty() ? nullptr : CharacterPath::PlaythingOn(path.back());
    if (!CanPlayWith(object) || object->IsTargeted()) return false;
    StartWalk(std::move(path), *m_currentPlatform);
    return true;
}

void Character::StartWalk(PlatformPath path, Platform& from) {
    // Kinematic, so that gravity does not pull the animal off while it climbs between planks.
    m_rigidBody->SetKinematic(true);
    m_characterNavigator.emplace(*m_rigidBody, *m_characterAnimations);
    m_characterNavigator->SetPath(std::move(path), from);
    m_characterNavigator->StartNavigation();
    m_charState = STATE_SEEKING_OBJECT;
}

void Character::Seek() {
    m_characterNavigator->PhysicsStep();
    InteractiveTreeObject* object = m_characterNavigator->CurrentTargetObj();
    // Asked again on arrival, because another animal may have taken the piece during the walk.
    if (m_characterNavigator->Arrived() && CanPlayWith(object)) {
        Claim(*object);
    } else if (m_characterNavigator->Arrived() || m_characterNavigator->Static()) {
        GiveUpWalk();
    }
}

void Character::GiveUpWalk() {
    // Read before LetGoOfEverything destroys the navigator. An animal that is between floors has
    // nothing to stand on and falls instead of idling.
    const Platform* reached = m_characterNavigator->CurrentPlatform();
    if (!reached || !reached->IsHorizontal()) return SetStateToFalling();

    // On any other plank than the one it set out from, the next contact tells it where it stands.
    const Ref<Platform> setOutFrom = m_currentPlatform;
    LetGoOfEverything();
    if (reached == setOutFrom) m_currentPlatform = setOutFrom;
    SetStateToIdle(true);
}

// A walking animal falls only if the plank it reached last goes; any other plank of its path makes
// it look for a new way. Otherwise what counts is the plank under the piece it is taking or
// playing with, and without a piece the one it stands on.
void Character::Tree_OnPlatformRemoved(Platform& removed) {
    if (m_charState == STATE_SEEKING_OBJECT) {
        if (m_characterNavigator->CurrentPlatform() == &removed) return SetStateToFalling();
        if (m_characterNavigator->PathContainsPlatform(removed)) FindAnotherWay();
    } else if ((m_currentObject ? m_currentObject->platform : m_currentPlatform) == &removed) {
        SetStateToFalling();
    }
}

void Character::FindAnotherWay() {
    const InteractiveTreeObject* object = m_characterNavigator->CurrentTargetObj();
    Platform* from = m_characterNavigator->CurrentPlatform();
    if (!object || !from) return GiveUpWalk();

    PlatformPath path = Tree::instance->GetPathToObject(*object, *from);
    if (path.empty()) Log::Info("{} New Path length is 0", Name());
    // IsTargeted is not asked, as the mark is this animal's own. StartWalk then replaces the old
    // walk, and the new one sets the mark again.
    if (path.empty() || !CanPlayWith(object)) return GiveUpWalk();
    StartWalk(std::move(path), *from);
}

void Character::Claim(InteractiveTreeObject& object) {
    m_rigidBody->SetKinematic(true);
    m_currentObject = object;
    // Occupied at once, before the jump begins, so that animals still on their way break off at
    // their next joint.
    object.SetOccupied(true);
    m_charState = STATE_START_INTERACTION;
}

void Character::StartInteraction() {
    // The piece can vanish between the claim and this step.
    if (!m_currentObject) return SetStateToFalling();
    m_currentSourcePos = m_rigidBody->Position();
    m_characterAnimations->PlaySnapToObject(m_currentObject->Position().x > m_currentSourcePos.x);
    m_snapTimer = 0;
    m_characterNavigator.reset();
    m_charState = STATE_SNAPPING_TO_OBJECT;
}

void Character::SnapToObjectPosition() {
    if (!m_currentObject || !m_currentObject->platform) return SetStateToFalling();
    const Vec2 target = m_currentObject->Position();
    m_snapTimer += Time::PHYSICS_STEP / SNAP_DURATION;
    // The target is read anew at each step, so the jump follows a piece that moves. At 0.02
    // seconds a step, each adds 0.04 to the share, and the jump ends as soon as it is within
    // ARRIVAL_DISTANCE.
    if (glm::distance(m_rigidBody->Position(), target) > CharacterPath::ARRIVAL_DISTANCE) {
        return m_rigidBody->MovePosition(Lerp(m_currentSourcePos, target, m_snapTimer));
    }

    m_rigidBody->MovePosition(target);
    m_currentObject->StartInteraction();
    m_characterAnimations->PlayObjAnimation(m_currentObject->InteractionAnimationName());
    // One above the piece in its own layer, so the animal is drawn in front of it.
    SetLayer(m_currentObject->OriginalLayer(), m_currentObject->OriginalOrderInLayer() + 1);
    FollowBone(true);
    m_charState = STATE_INTERACTING;
}

void Character::Interact() {
    // Not only when the piece cools down: a press may have ended its rest already, or it may be gone.
    if (m_currentObject && m_currentObject->State() == ItemState::STATE_INTERACTING) return;
    // Forgotten first, so that a later LetGoOfEverything cannot stop a piece that is resting or
    // already used by another.
    m_currentObject = nullptr;
    m_charState = STATE_FINISH_INTERACTION;
}

// Waiting for a step of its own lets OnPhysicsStep save the place where the play ended.
void Character::FinishInteraction() {
    FollowBone(false);
    SetStateToIdle(true);
    SetLayer(m_originalLayer, m_originalOrderInLayer);
}

// May be called with nothing held. It does not touch the body's kinematic flag, which is left to
// the state that follows.
void Character::LetGoOfEverything() {
    // A piece whose play has just ended is no longer this animal's, and keeps its rest.
    if (m_currentObject && m_currentObject->Occupied()) m_currentObject->StopInteraction();
    // Reset has to come before the navigator is destroyed: only it takes the targeted mark off the
    // piece, which otherwise no animal would choose again.
    if (m_characterNavigator) m_characterNavigator->Reset();
    m_characterNavigator.reset();
    m_currentObject = nullptr;
    m_currentPlatform = nullptr;
    FollowBone(false);
    SetLayer(m_originalLayer, m_originalOrderInLayer);
}

void Character::FollowBone(bool follow) {
    if (!m_boneFollower) return;
    m_boneFollower->SetEnabled(follow);
    // The follower leaves the object wherever the bone last was, so the place to press is put back
    // by hand.
    if (!follow) m_boneFollower->GetObject().SetLocalPosition(m_boneFollowerRest);
}

}  // namespace game
