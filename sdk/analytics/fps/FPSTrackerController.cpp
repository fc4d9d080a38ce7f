/*
 * Counts every frame into two tallies, one for the run and one for the current minute, and reports
 * both as each minute ends.
 */
#include "sdk/analytics/fps/FPSTrackerController.h"

#include <cmath>
#include <utility>

#include "sdk/core/util/TimeUtils.h"

namespace ombrelo {

int FrameTally::AverageFps() const {
    return seconds > 0 ? int(std::nearbyint(double(frames) / seconds)) : 0;
}

void FPSTrackerController::Init() {
    s_total = s_lastMinute = {};
}

void FPSTrackerController::Update() {
    const double deltaTime = TimeUtils::unscaled_delta_time();
    s_total.Add(deltaTime);
    s_lastMinute.Add(deltaTime);
    // Minutes are measured on the run's total: the third ends once it reaches 180 seconds, and the
    // listener is told 180, not the exact time.
    if (s_total.seconds < (s_minutesPassed + 1) * SECONDS_IN_MINUTE) return;

    ++s_minutesPassed;
    const FrameTally minute = std::exchange(s_lastMinute, {});
    if (s_fpsTracker && s_fpsTracker->CanSendEvent()) {
        s_fpsTracker->Track(s_minutesPassed * SECONDS_IN_MINUTE, s_total.AverageFps(), minute.AverageFps());
    }
}

void FPSTrackerController::SetFpsTracker(std::shared_ptr<IFPSTrackerListener> listener) {
    if (!s_fpsTracker) s_fpsTracker = std::move(listener);
}

}  // namespace ombrelo
