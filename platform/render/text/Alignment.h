/// Where text or a group's children stand in a box that is larger than they are.
#pragma once

#include "platform/base/Math.h"

namespace engine {

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// How much of the spare room lies to the left and above: 0, a half or 1.
constexpr Vec2 AlignFraction(Align align) {
    return {float(int(align) % 3) / 2, float(int(align) / 3) / 2};
}

}  // namespace engine
