#include "platform/animation/BoneFollower.h"

namespace engine {

void BoneFollower::OnLateFrame() {
    if (!skeleton) return;
    const Mat4 bone = skeleton->BoneToWorld(boneName);
    Object& object = GetObject();
    object.SetPosition({Vec2(bone[3]), object.Position().z});
    // By the bone's up, which a mirrored figure shares with its twin.
    if (followRotation) object.SetRotation({0, 0, Degrees(std::atan2(-bone[1].x, bone[1].y))});
}

}  // namespace engine
