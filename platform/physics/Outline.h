/// The flat shape that a collider covers in the world.
#pragma once

#include <array>

#include "platform/base/Math.h"

namespace engine {

/// A circle if it has a radius, else the parallelogram that the two half axes span.
struct Outline {
    Vec2 center;
    Vec2 halfX;
    Vec2 halfY;
    float radius = 0;
    float z = 0;

    /// Scaled down to next to nothing, so that it can be neither hit nor picked.
    bool IsEmpty() const;
    bool Contains(Vec2 point) const;
    Rect Bounds() const;
    std::array<Vec2, 4> Corners() const;

    bool operator==(const Outline&) const = default;
};

}  // namespace engine
