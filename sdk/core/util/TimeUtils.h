/// The frame time that the SDK's timers count: real, never 0, and capped so that one long frame cannot run them out.
#pragma once

namespace ombrelo {

class TimeUtils {
public:
    static constexpr float DEFAULT_UNSCALED_DELTA_TIME_CAP = 5;

    /// At most the engine's longest frame.
    static float capped_unscaled_delta_time();

    /// At most the configuration's `unscaled_delta_time_cap`.
    static float unscaled_delta_time();
};

}  // namespace ombrelo
