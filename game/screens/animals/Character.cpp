/*
 * Brings an animal into the house and keeps it standing, falling and landing there. OnPhysicsStep
 * runs one handler for the present m_charState, and the handlers, contacts, presses and removed
 * planks move that state on. The animal appears only once it has started, Initialize has been
 * called and the tree has announced itself; these may come in any order, so each ends in
 * ShowIfReady. m_currentPlatform ties the parts together: a contact sets it, standing and looking
 * for something to do need it, and SetStateToFalling clears it so that the next contact counts as
 * a landing.
 */
#include "game/screens/animals/Character.h"

#include <limits>

#include "game/shell/Config.h"
#include "game/shell/Sound.h"
#include "game/world/house/BoughsteadSerializer.h"
#include "game/world/house/Tree.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/physics/Physics.h"
#include "sdk/core/storage/SavedData.h"

namespace game {

using enum CharacterState;

namespace {

// Seconds.
constexpr float WAVING_THRESH = 2;
// The longest wait; SetStateToIdle draws each one between half of this and the whole, so from 1 to
// 2 seconds.
constexpr float IDLE_THRESH = 2;
constexpr float HIGH_FALL_THRESH = 1.2f;
constexpr float HOP_SECONDS = 0.5f;

constexpr float SPATIAL_BLEND = 0.5f;
constexpr float HEARING_DISTANCE = 10;

/// An animal enters the house this far above its plank, and drops onto it.
constexpr float DROP_HEIGHT = 0.5f;

/// Units a second; a little more than that drop reaches.
constexpr float FREE_FALL_SPEED = 3.5f;

/// Nearer to each other than this, one animal hides the other's face.
constexpr float ELBOW_ROOM = 1;
constexpr float HOP_REACH = 3;
constexpr int HOP_ATTEMPTS = 8;

/// The share of a plank's length, at each end, on which an animal would stand with one foot in the air.
constexpr float PLANK_MARGIN = 0.1f;

std::string PositionKey(const std::string& animal) {
    return animal + "_position";
}

/// Where on a plank's top there is room for both feet.
Rect StandingRoom(const Platform& plank) {
    // With a margin of 0.1, a plank whose ends are at x = 0 and x = 10 has room from 1 to 9.
    const Rect top{plank.snapPos1->Position(), plank.snapPos2->Position()};
    return {top.At({PLANK_MARGIN, 0}), top.At({1 - PLANK_MARGIN, 0})};
}

// Probes a vertical line from `place` down by `within`; the default reaches down without a
// practical limit. Planks that are not horizontal do not count, and neither do the margins at the
// ends. Needs a living Tree::instance.
bool HasPlankBelow(Vec2 place, float within = std::numeric_limits<float>::max()) {
    return std::ranges::any_of(Tree::instance->GetGraph().GetPlatforms(), [=](const Platform* platform) {
        return platform->IsHorizontal() && StandingRoom(*platform).Overlaps({place - Vec2(0, within), place});
    });
}

}  // namespace

// The scale is taken before a pulse can change it, because OnDisable and the pulse write it back.
// Subscribing here, not in OnStart, catches a tree that is finished before this animal starts.
void Character::OnCreate() {
    m_originalScale = GetObject().LocalScale();
    BoughsteadSerializer::OnFinalizeTreeDataInit.Subscribe(this, &Character::Tree_OnFinishedInitializing);
}

void Character::OnStart() {
    Object& object = GetObject();
    m_rigidBody = object.Require<RigidBody>();
    m_collider = object.InChildren<Collider>();
    m_characterAnimations = object.Require<CharacterAnimations>();
    m_characterAnimations->Initialize(object.Require<SkeletonAnimation>());
    m_boneFollower = object.InChildren<BoneFollower>();
    if (m_boneFollower) m_boneFollowerRest = m_boneFollower->GetObject().LocalPosition();
    m_renderer = object.Require<Renderer>();
    m_renderer->SetEnabled(true);
    m_originalLayer = m_renderer->sortingLayer;
    m_originalOrderInLayer = m_renderer->sortingOrder;
    m_initialPosition = object.Position();

    InitSoundSource();
    // Greeting is the default; LoadPosition may replace it with idling, so it has to come later.
    // Both need the clips and the body set up above, and LoadPosition also needs m_initialPosition
    // for the depth.
    SetStateToGreeting();
    FollowBone(false);
    LoadPosition();
    Tree::OnPlatformRemoved.Subscribe(this, &Character::Tree_OnPlatformRemoved);
    // Hidden until the other two conditions hold; if they already do, ShowIfReady brings it
    // straight back.
    object.SetActive(false);
    ShowIfReady();
}

void Character::InitSoundSource() {
    m_as = AddSource(GetObject());
    MakePositional(*m_as, SPATIAL_BLEND, HEARING_DISTANCE);
    DefaultClip(squeakClip, "Sounds/Characters/Mossling/squeak");
    DefaultClip(pickupClip, "Sounds/Characters/Mossling/QZR_Char_pickup");
}

void Character::Initialize() {
    m_initialized = true;
    ShowIfReady();
}

void Character::Tree_OnFinishedInitializing() {
    m_treeInitialized = true;
    ShowIfReady();
}

// The body is fetched in OnStart, so having one is the sign that the animal has started. Only the
// first appearance places it, and not even that if LoadPosition already has. HomePosition looks
// into the tree's graph, which is why it must wait for m_treeInitialized.
void Character::ShowIfReady() {
    const bool hasStarted = m_rigidBody != nullptr;
    if (!hasStarted || !m_initialized || !m_treeInitialized) return;
    if (!std::exchange(m_isPlaced, true)) GetObject().SetPosition(HomePosition());
    GetObject().SetActive(true);
}

void Character::SetLayer(SortingLayer layer, int order) {
    m_renderer->sortingLayer = layer;
    m_renderer->sortingOrder = order;
}

void Character::LoadPosition() {
    const auto saved = TryFromJson<Vec3>(ombrelo::SavedData::GetJSON(PositionKey(Name())));

    // From far outside the world it would take hours to come down.
    const Vec2 reach = Config::WorldRect().Size();
    // The limit is the world's full size to each side of the origin: a world 20 wide and 12 high
    // accepts x from -20 to 20 and y from -12 to 12. Without a usable saved place the animal keeps
    // greeting and is put at HomePosition.
    if (!saved || !Rect{-reach, reach}.Contains(*saved)) return;
    GetObject().SetPosition({Vec2(*saved), m_initialPosition.z});
    m_isPlaced = true;
    if (isIdleWhenLoaded) SetStateToIdle(true);
}

void Character::SavePosition() const {
    // Saved a little above the feet, so that a loaded animal drops onto its plank instead of
    // starting level with it: feet at y = 2 are saved as 2.5.
    ombrelo::SavedData::SetJSON(PositionKey(Name()), ToJson(GetObject().Position() + Vec3(0, DROP_HEIGHT, 0)));
}

Vec3 Character::HomePosition() const {
    if (HasPlankBelow(m_initialPosition)) return m_initialPosition;

    // The root is the one plank that cannot be taken away.
    const Vec2 onRoot = StandingRoom(Tree::instance->GetGraph().Root()).At({Random::Value(), 0});
    return {onRoot.x, onRoot.y + DROP_HEIGHT, m_initialPosition.z};
}

void Character::ReturnIfBelowWorld() {
    // With the world's bottom at y = -6 the animal is fetched back from -12. Timer and speed are
    // cleared, or the long way down would count as a high fall at the next landing and the old
    // speed would go on.
    if (GetObject().Position().y >= 2 * Config::WorldRect().min.y) return;
    GetObject().SetPosition(HomePosition());
    m_fallTimer = 0;
    m_rigidBody->velocity = {};
}

void Character::OnPhysicsStep() {
    // Copied because the handlers change m_charState. The saving below goes by the state in which
    // the step began: HitPlatform, for one, has already moved on to idling or to a piece by then.
    const CharacterState state = m_charState;
    switch (state) {
        case STATE_GREETING: BeWaving(); break;
        case STATE_IDLE: BeIdle(); break;
        case STATE_PICKED_UP: Move(m_evData->position); break;
        case STATE_RELEASED: Release(); break;
        case STATE_FALLING: m_fallTimer += Time::PHYSICS_STEP; break;
        case STATE_HIT_PLATFORM: HitPlatform(); break;
        case STATE_START_INTERACTION: StartInteraction(); break;
        case STATE_SNAPPING_TO_OBJECT: SnapToObjectPosition(); break;
        case STATE_INTERACTING: Interact(); break;
        case STATE_FINISH_INTERACTION: FinishInteraction(); break;
        case STATE_SEEKING_OBJECT: Seek(); break;
        case STATE_WANDERING:
        case STATE_THINKING: break;
    }
    if (state == STATE_HIT_PLATFORM || state == STATE_START_INTERACTION || state == STATE_FINISH_INTERACTION) {
        SavePosition();
    }
    ReturnIfBelowWorld();
}

void Character::SetStateToGreeting() {
    m_rigidBody->SetKinematic(false);
    m_characterAnimations->PlayGreetingAnimation();
    m_charState = STATE_GREETING;
}

// Without a restart the clips already playing or queued go on, which a landing and a renewed wait
// rely on. The body becomes dynamic again, whatever a walk or a play made of it.
void Character::SetStateToIdle(bool restartAnimation) {
    if (restartAnimation) m_characterAnimations->PlayIdleAnimation();
    m_currIdleThresh = Random::Range(IDLE_THRESH / 2, IDLE_THRESH);
    m_idleTimer = 0;
    m_rigidBody->SetKinematic(false);
    m_charState = STATE_IDLE;
}

void Character::SetStateToFalling() {
    // Forgetting the current plank matters even if the animal comes down on the same one:
    // OnContactStay ignores a plank that is no nearer than the remembered one, and the fall would
    // never end in a landing.
    LetGoOfEverything();
    m_rigidBody->SetKinematic(false);
    m_characterAnimations->PlayFalling();
    m_fallTimer = 0;
    m_charState = STATE_FALLING;
}

void Character::BeWaving() {
    if (HasLostFooting()) return SetStateToFalling();
    m_wavingTimer += Time::PHYSICS_STEP;
    if (m_wavingTimer <= WAVING_THRESH) return;
    m_wavingTimer = 0;
    SetStateToIdle(true);
}

void Character::BeIdle() {
    if (HasLostFooting()) return SetStateToFalling();
    m_idleTimer += Time::PHYSICS_STEP;
    // The order is the preference: a piece to play with first, then a hop away from a neighbour.
    // Either changes the state itself when it succeeds; only when both fail does a new wait begin,
    // with the clip left running.
    if (m_idleTimer > m_currIdleThresh && !FindInteractiveObject() && !MakeRoom()) SetStateToIdle(false);
}

bool Character::HasLostFooting() const {
    // On a plank it does not move at all, and a walk must not begin from one that it has slid off.
    constexpr float SLIPPING_SPEED = 0.5f;
    // Without a plank yet, the drop into the house must not pass for a fall: under a gravity of
    // 9.81, 0.5 units end at about 3.1 units a second, below the 3.5 allowed.
    return -m_rigidBody->velocity.y > (m_currentPlatform ? SLIPPING_SPEED : FREE_FALL_SPEED);
}

// The distance to the nearest other animal under the same parent, or the largest float if there is
// none. Walking ones are left out, since they are only passing.
float Character::RoomAt(Vec2 place) const {
    float room = std::numeric_limits<float>::max();
    const Object* herd = GetObject().Parent();
    for (const Character* other : herd ? herd->AllInChildren<Character>() : Refs<Character>()) {
        if (other == this || other->m_charState == STATE_SEEKING_OBJECT) continue;
        room = std::min(room, glm::distance(Vec2(other->GetObject().Position()), place));
    }
    return room;
}

/// Every play ends in the middle of a plank, where animals with nothing else to do would pile up and hide each other.
bool Character::MakeRoom() {
    const Vec2 here = m_rigidBody->Position();
    if (!m_currentPlatform || RoomAt(here) >= ELBOW_ROOM) return false;

    for (int attempt = 0; attempt < HOP_ATTEMPTS; ++attempt) {
        const float distance = Random::Range(-HOP_REACH, HOP_REACH);
        const Vec2 there = here + Vec2(distance, 0);
        // The probe runs from DROP_HEIGHT above the landing place to as far below it, so for y = 2
        // a plank between 1.5 and 2.5 will do.
        if (RoomAt(there) < ELBOW_ROOM || !HasPlankBelow(there + Vec2(0, DROP_HEIGHT), 2 * DROP_HEIGHT)) continue;

        // Has to come before the velocity and the jump clip, as it plays the falling clip and lets
        // go of the plank.
        SetStateToFalling();
        const float gravity = -Physics::GRAVITY.y * m_rigidBody->gravityScale;
        // Half the flight goes up and half down, so the hop returns to its starting height after
        // HOP_SECONDS. A distance of 2 gives 4 units a second sideways; a gravity of 9.81 gives
        // about 2.45 upwards.
        m_rigidBody->velocity = {distance / HOP_SECONDS, gravity * HOP_SECONDS / 2};
        m_characterAnimations->PlaySnapToObject(distance > 0);
        return true;
    }
    return false;
}

/// Not only as a contact begins: one that stood on two planks must come to rest on the one that is left.
void Character::OnContactStay(Collider& other) {
    const Vec3 position = GetObject().Position();
    auto* candidate = other.GetObject().Get<Platform>();
    // Only a platform whose middle is below the feet can be stood on; one touched from beneath is
    // passed over.
    if (!candidate || other.Bounds().Center().y >= position.y) return;
    if (m_currentPlatform &&
        glm::distance(m_currentPlatform->Position(), position) <= glm::distance(candidate->Position(), position)) {
        return;
    }
    m_currentPlatform = candidate;
    // A greeting animal only notes the plank and waves on, so its first landing has no squeak and
    // no landing clip.
    if (m_charState != STATE_GREETING) m_charState = STATE_HIT_PLATFORM;
}

void Character::HitPlatform() {
    const bool highFall = std::exchange(m_fallTimer, 0.0f) > HIGH_FALL_THRESH;
    // Unlike FindInteractiveObject, this does not ask whether the piece is targeted: an animal
    // dropped onto it may take it before one that is still walking there.
    if (auto* object = CharacterPath::PlaythingOn(m_currentPlatform); CanPlayWith(object)) return Claim(*object);
    m_characterAnimations->PlayHitGround(highFall);
    m_as->Play(squeakClip);
    SetStateToIdle(false);
}

}  // namespace game
