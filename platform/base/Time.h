/// The clocks, in seconds. Only the host moves them, so nothing else should ask the system for the time.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr float PHYSICS_STEP = 0.02f;

    /// The longest that one frame counts for in game time.
    static constexpr float MAX_DELTA = 1.0f / 3;

    /// How fast game time runs against real time.
    static inline float scale = 1;

    /// The game time of this frame: capped, scaled, and 0 while the application is paused.
    static float Delta() { return s_delta; }

    /// The real time since the last frame, however long that was.
    static float UnscaledDelta() { return s_unscaledDelta; }

    /// Game time since the start.
    static double Now() { return s_now; }

    /// Real time since the start, as of this frame.
    static double Realtime() { return s_realtime; }

    /// The calendar, in seconds since 1970 UTC, as of this frame.
    static double UnixTime() { return s_startUnixTime + s_realtime; }

    static std::int64_t FrameCount() { return s_frameCount; }

    /// For the host: sets the calendar.
    static void SetUnixTime(double seconds) { s_startUnixTime = seconds - s_realtime; }

    /// For the host: begins a frame.
    static void Advance(double realSeconds, bool paused);

private:
    static inline float s_delta = 0;
    static inline float s_unscaledDelta = 0;
    static inline double s_now = 0;
    static inline double s_realtime = 0;
    static inline double s_startUnixTime = 0;
    static inline std::int64_t s_frameCount = 0;
};

}  // namespace engine
