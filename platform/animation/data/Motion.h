/// How a bone or an object moves, turns and stretches away from where it was set up.
#pragma once

#include "platform/animation/data/Keys.h"

namespace engine {

/// The px of asset files that make one unit of the world.
constexpr float PX_PER_UNIT = 100;

/// In px, but otherwise in the engine's sense and not the files': y is up, and degrees run anticlockwise.
struct Offset {
    Vec2 move{0};
    float rotation = 0;
    Vec2 scale{1};

    /// Scales, then turns, then moves; in units of the world.
    Mat4 Matrix() const;
};

/// Turns the shorter way round.
Offset Blend(const Offset& from, const Offset& to, float weight);

struct Motion {
    Keys<Vec2> move;
    Keys<float> rotate;
    Keys<Vec2> scale;
    float period = 0;  // the seconds after which the keys begin again; 0 for never

    /// Replaces only what is keyed.
    void Apply(float time, Offset& offset) const;
};

}  // namespace engine
