/*
 * Turns situations into skeleton clips, found by the names in the skeleton's own data. Initialize
 * sorts the clips into movements and plays with furniture, and must run before anything is played.
 * Movements go through PlayMove, which sets the normal speed again; PlayTravel raises it
 * afterwards.
 */
#include "game/screens/animals/CharacterAnimations.h"

#include "game/world/items/InteractiveTreeObject.h"
#include "platform/base/Strings.h"

namespace game {

namespace {

constexpr float TRAVEL_TIME_SCALE = 2;

}  // namespace

void CharacterAnimations::Initialize(SkeletonAnimation& skeletonAnimation) {
    m_skeletonAnimation = skeletonAnimation;
    for (const Animation& animation : skeletonAnimation.Data().Animations()) {
        // Only the part after the last underscore is kept: "move_walkLeft" is found as "walkLeft",
        // "obj_int_sofa" as "sofa". Two movements with the same last part would share one entry,
        // and the later would win.
        const std::string lastPart = Split(animation.name, '_').back();
        if (animation.name.starts_with("move_")) m_moveAnimations[lastPart] = &animation;
        if (animation.name.starts_with("obj_int_")) m_objAnimationNames.push_back(lastPart);
    }
    m_apparel.Initialize(skeletonAnimation, Name());
    PlayFalling();
}

void CharacterAnimations::OnEnable() {
    // The object may be enabled before Initialize has supplied a skeleton.
    if (m_skeletonAnimation) m_apparel.Initialize(*m_skeletonAnimation, Name());
}

void CharacterAnimations::PlayHitGround(bool highFall) {
    PlayMove(highFall ? "falling-end" : "landing", {.fade = QUICK_FADE});
    if (highFall) QueueMove("dizzy", false);
    QueueMove(IDLE, true);
}

void CharacterAnimations::PlayObjAnimation(std::string_view name) {
    m_skeletonAnimation->timeScale = 1;
    m_skeletonAnimation->Play(std::string("obj_int_").append(name), {.loop = true});
}

bool CharacterAnimations::KnowsHowToInteract(const InteractiveTreeObject& object) const {
    return std::ranges::count(m_objAnimationNames, object.InteractionAnimationName()) > 0;
}

void CharacterAnimations::PlayMove(const std::string& move, const PlayOptions& options) {
    m_skeletonAnimation->timeScale = 1;
    // A skeleton without this movement makes at() throw.
    m_skeletonAnimation->Play(*m_moveAnimations.at(move), options);
}

void CharacterAnimations::PlayTravel(const std::string& move) {
    PlayMove(move, {.loop = true});
    // Set after PlayMove, which resets it to 1.
    m_skeletonAnimation->timeScale = TRAVEL_TIME_SCALE;
}

void CharacterAnimations::QueueMove(const std::string& move, bool loop) {
    m_skeletonAnimation->Queue(*m_moveAnimations.at(move), {.loop = loop});
}

}  // namespace game
