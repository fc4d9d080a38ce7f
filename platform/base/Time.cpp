/*
 * Moves the game and real clocks on by one frame.
 */
#include "platform/base/Time.h"

#include <algorithm>

namespace engine {

void Time::Advance(double realSeconds, bool paused) {
    s_unscaledDelta = float(realSeconds);
    // The cap comes before the scale: at scale 2, a frame of one second counts for 2/3.
    s_delta = paused ? 0 : std::min(s_unscaledDelta, MAX_DELTA) * scale;
    s_now += s_delta;
    s_realtime += realSeconds;
    ++s_frameCount;
}

}  // namespace engine
