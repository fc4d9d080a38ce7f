/// Frames per second from the time of one frame.
#pragma once

#include <algorithm>

namespace ombrelo::performance {

/// The whole-number part; 0 for a frame that took no time.
inline int FrameRate(float frameSeconds) {
    constexpr float SHORTEST_FRAME = 1e-6f;
    constexpr float ROUNDING_SLACK = 1e-3f;  // so that a sixtieth of a second does not read as 59
    return frameSeconds > 0 ? int(1 / std::max(frameSeconds, SHORTEST_FRAME) + ROUNDING_SLACK) : 0;
}

}  // namespace ombrelo::performance
