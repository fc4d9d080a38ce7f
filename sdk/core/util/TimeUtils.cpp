/*
 * Clamps the engine's unscaled frame time between the smallest positive float and a cap, which is
 * the engine's own or the configured one, with 5 seconds standing in until settings exist.
 */
#include "sdk/core/util/TimeUtils.h"

#include <algorithm>
#include <limits>

#include "platform/base/Time.h"
#include "sdk/core/config/AppConfig.h"

namespace ombrelo {

namespace {

float FrameTimeUpTo(float cap) {
    return std::max(std::min(engine::Time::UnscaledDelta(), cap), std::numeric_limits<float>::denorm_min());
}

}  // namespace

float TimeUtils::capped_unscaled_delta_time() {
    return FrameTimeUpTo(engine::Time::MAX_DELTA);
}

float TimeUtils::unscaled_delta_time() {
    const auto& settings = AppConfig::settings;
    return FrameTimeUpTo(settings ? settings->unscaled_delta_time_cap : DEFAULT_UNSCALED_DELTA_TIME_CAP);
}

}  // namespace ombrelo
