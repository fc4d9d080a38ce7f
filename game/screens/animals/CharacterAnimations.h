/// The clips of an animal in the house, one operation for each situation, and its clothes.
#pragma once

#include <map>

#include "game/screens/animals/apparel/CharacterApparel.h"

namespace game {

class InteractiveTreeObject;

/// A clip tells its use by its name: "move_walkLeft" is a movement, "obj_int_sofa" the play with a piece of furniture.
class CharacterAnimations : public Component {
public:
    void Initialize(SkeletonAnimation& skeletonAnimation);

    void PlayGreetingAnimation() { PlayMove("waving-idle", {.loop = true}); }
    void PlayIdleAnimation() { PlayMove(IDLE, {.loop = true}); }
    void PlayPickedUp() { PlayMove("pickedUp", {.loop = true}); }
    void PlayFalling() { PlayMove("falling", {.loop = true}); }
    void PlayHitGround(bool highFall);
    void PlaySnapToObject(bool right) { PlayMove(right ? "jumpUpRight" : "jumpUpLeft", {.fade = QUICK_FADE}); }
    void PlayWalkAnimation(bool left) { PlayTravel(left ? "walkLeft" : "walkRight"); }
    void PlayClimbAnimation(bool down) { PlayTravel(down ? "slidingDown" : "clibing"); }
    void PlayObjAnimation(std::string_view name);

    bool KnowsHowToInteract(const InteractiveTreeObject& object) const;

private:
    static constexpr const char* IDLE = "idle3";

    /// Seconds. For the clips that squash in their first moments, which the usual fade would swallow.
    static constexpr float QUICK_FADE = 0.05f;

    /// The outfit may have changed in the dress-up scene while the house was hidden.
    void OnEnable() override;

    void PlayMove(const std::string& move, const PlayOptions& options);
    void PlayTravel(const std::string& move);
    void QueueMove(const std::string& move, bool loop);

    Ref<SkeletonAnimation> m_skeletonAnimation;
    std::map<std::string, const Animation*> m_moveAnimations;  // by the last part of their names
    std::vector<std::string> m_objAnimationNames;
    CharacterApparel m_apparel;
};

}  // namespace game
