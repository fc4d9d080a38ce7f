/// How the bones and slots of a rig stand at one moment.
#pragma once

#include "platform/animation/data/Rig.h"

namespace engine {

struct Pose {
    struct Slot {
        PictureIndex shown;
        float alpha;
    };

    std::vector<Offset> bones;  // from their setup
    std::vector<Slot> slots;

    void SetUp(const Rig& rig);

    /// Replaces only what the animation keys.
    void Apply(const Animation& animation, float time);

    /// Goes the fraction `weight` of the way to `other`. Pictures change half-way.
    void BlendTo(const Pose& other, float weight);

    /// From each bone's space to the skeleton's, in units of the world.
    void PlaceBones(const Rig& rig, std::vector<Mat4>& matrices) const;
};

}  // namespace engine
