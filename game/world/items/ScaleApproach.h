/// How leaves, blossoms and the bin grow and shrink.
#pragma once

#include "game/shell/Engine.h"
#include "platform/base/Time.h"

namespace game {

/// Closes a share of the gap between the object's scale and `target`, `speed` times a second. True once it is there.
inline bool ApproachScale(Object& object, Vec3 target, float speed) {
    constexpr float NEAR_ENOUGH = 0.05f;
    const bool arrived = glm::distance(object.LocalScale(), target) <= NEAR_ENOUGH;
    object.SetLocalScale(arrived ? target : Lerp(object.LocalScale(), target, speed * Time::Delta()));
    return arrived;
}

}  // namespace game
