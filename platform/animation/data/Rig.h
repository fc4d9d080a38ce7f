/// What a skeleton's file holds: bones, slots, skins and animations. The format is told in assets/README.md.
#pragma once

#include <optional>
#include <string>

#include "platform/animation/data/Motion.h"
#include "platform/base/Json.h"

namespace engine {

/// A position in `Rig::pictures`.
using PictureIndex = std::size_t;

/// One named clip of a skeleton.
struct Animation {
    struct BoneTrack {
        std::size_t bone;
        Motion motion;
    };
    struct SlotTrack {
        std::size_t slot;
        Keys<PictureIndex> show;
        Keys<float> alpha;
    };

    std::string name;
    float duration = 0;  // seconds
    std::vector<BoneTrack> bones;
    std::vector<SlotTrack> slots;
};

/// Sheets whose sprites fill the slots. Each lies over those before it.
struct Skin {
    std::string name;
    std::vector<std::string> sheets;

    /// Lays another skin over this one; null adds nothing.
    void Add(const Skin* other) {
        if (other) sheets.insert(sheets.end(), other->sheets.begin(), other->sheets.end());
    }
};

struct Rig {
    static constexpr PictureIndex NO_PICTURE = 0;

    struct Bone {
        std::string name;
        std::optional<std::size_t> parent;
        Offset setup;
    };
    struct Slot {
        std::string name;
        std::string picture;  // without a variant
        std::size_t bone = 0;
        Mat4 onBone{1};
        PictureIndex shown = NO_PICTURE;
        float alpha = 1;
    };

    std::vector<Bone> bones;  // parents before their children
    std::vector<Slot> slots;  // from the back to the front
    std::size_t front = 0;    // the first slot in front of whoever sits in it; past the last if none is
    std::vector<Skin> skins;
    std::vector<Animation> animations;

    /// The ids of all the sprites that its slots ever show.
    std::vector<std::string> pictures{""};

    /// Both throw `JsonError` with the place and the reason.
    static Rig Read(const Json& json);

    /// Adds the skins and animations of a further file.
    void Extend(const Json& json);
};

}  // namespace engine
