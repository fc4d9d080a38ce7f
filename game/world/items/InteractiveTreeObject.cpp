/*
 * Takes a piece of furniture through play, cooldown and rest. OnCreate picks the idle and main
 * animations from the skeleton, StartInteraction loops the main one and occupies the plank, and
 * OnFrame counts the seconds until it stops the play, starts the cooldown and gives the reward.
 * StopInteraction by itself brings neither cooldown nor reward, so play that is broken off early
 * earns nothing.
 */
#include "game/world/items/InteractiveTreeObject.h"

#include "game/shell/Sound.h"
#include "game/world/house/Tree.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/base/Strings.h"
#include "platform/base/Time.h"

namespace game {

using enum ItemState;

namespace {

constexpr float SPATIAL_BLEND = 0.7f;
constexpr float HEARING_DISTANCE = 15;

/// The second part of the name of one of the object's own animations, in small letters.
std::optional<std::string> UseOf(const Animation& animation) {
    // "Obj_Int_Sofa" splits into "obj", "int" and "sofa" and gives "int"; a name with another
    // first part, or with no second one, gives nothing.
    const std::vector<std::string> parts = Split(ToLower(animation.name), '_');
    return parts.size() > 1 && parts[0] == "obj" ? std::optional(parts[1]) : std::nullopt;
}

}  // namespace

void InteractiveTreeObject::OnCreate() {
    // Must come first, because Item::OnCreate makes the audio source that MakeLocal changes.
    TreeObject::OnCreate();
    MakeLocal(*m_as);
    Separate(false);

    m_skeletonAnimation = GetObject().Require<SkeletonAnimation>();
    m_skeletonAnimation->SetEnabled(true);
    m_originalLayer = m_skeletonAnimation->sortingLayer;
    m_originalOrderInLayer = m_skeletonAnimation->sortingOrder;

    m_idleAnimation = FindAnimation("idle");
    Loop(m_idleAnimation);
    for (const Animation& animation : m_skeletonAnimation->Data().Animations()) {
        // Of several animations that are not idle the last one wins, and its name, last part and
        // duration are taken together.
        if (const auto use = UseOf(animation); !use || Contains(*use, "idle")) continue;
        m_mainAnimation = animation.name;
        m_mainInteractiveAnimationName = Split(animation.name, '_').back();
        // An animation of 2 seconds with a loop count of 3 makes 6 seconds of play.
        m_objectInteractionDuration = animation.duration * float(objectInteractionLoopCount);
    }
}

void InteractiveTreeObject::MakeLocal(AudioSource& source) {
    MakePositional(source, SPATIAL_BLEND, HEARING_DISTANCE);
}

std::string InteractiveTreeObject::FindAnimation(std::string_view word) const {
    std::string found;
    for (const Animation& animation : m_skeletonAnimation->Data().Animations()) {
        if (const auto use = UseOf(animation); use && Contains(*use, word)) found = animation.name;
    }
    return found;
}

void InteractiveTreeObject::Loop(const std::string& animation) {
    if (!animation.empty()) m_skeletonAnimation->Play(animation, {.loop = true});
}

void InteractiveTreeObject::Separate(bool separated) {
    if (auto* separator = GetObject().Get<RenderSeparator>()) separator->SetEnabled(separated);
}

void InteractiveTreeObject::StartInteraction() {
    if (m_mainAnimation.empty() || !platform) return;
    // Comes before the rest, because letting go ends in ResetToStatic, which would turn the
    // collider on again and undo the interacting state.
    LetGo();
    Loop(m_mainAnimation);
    platform->SetOccupied(true);
    ColliderSetActive(false);
    Separate(true);
    m_as->Play(interactionAudioClip);
    m_state = STATE_INTERACTING;
}

void InteractiveTreeObject::StopInteraction() {
    Loop(RestingAnimation());
    m_objectInteractionTimer = 0;
    Separate(false);
    for (Item* item : std::initializer_list<Item*>{this, platform}) {
        if (!item) continue;
        item->SetTargeted(false);
        item->SetOccupied(false);
    }

    // An animal that gives up must not knock the piece out of the child's hand, to hang in the air.
    if (InHand() != this) ResetToStatic();
    // The same source plays the spawn and put sounds, which must not be cut off here.
    if (m_as->clip == interactionAudioClip) m_as->Stop();
}

void InteractiveTreeObject::OnFrame() {
    TreeObject::OnFrame();
    if (m_state == STATE_INTERACTING) {
        m_objectInteractionTimer += Time::Delta();
        if (m_objectInteractionTimer <= m_objectInteractionDuration) return;
        StopInteraction();
        // Set after StopInteraction, whose reset to static would otherwise wipe out the cooldown.
        m_state = STATE_COOLDOWN;
        GiveReward();
    } else if (m_state == STATE_COOLDOWN) {
        m_cooldownTimer += Time::Delta();
        if (m_cooldownTimer <= COOLDOWN_SECONDS) return;
        m_cooldownTimer = 0;
        ResetToStatic();
    }
}

void InteractiveTreeObject::OnDestroy() {
    // A piece destroyed in the middle of play would otherwise leave its plank occupied and deaf to
    // presses.
    if (m_state == STATE_INTERACTING && platform) platform->SetOccupied(false);
}

void InteractiveTreeObject::EstablishRelationship(Platform& target) {
    target.CompleteReservation();
    target.Carry(*this);
    GetObject().SetParent(&target.GetObject());
    Tree::instance->AddRewardTreeObject(*this);
}

}  // namespace game
