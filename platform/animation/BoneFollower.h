/// Keeps its object on a bone of a skeleton.
#pragma once

#include "platform/animation/SkeletonAnimation.h"

namespace engine {

/// The object keeps its own depth and scale.
class BoneFollower : public Component {
public:
    Ref<SkeletonAnimation> skeleton;
    std::string boneName;
    bool followRotation = true;

    BoneFollower(SkeletonAnimation& followed, std::string bone) : skeleton(followed), boneName(std::move(bone)) {}

private:
    void OnLateFrame() override;
};

}  // namespace engine
