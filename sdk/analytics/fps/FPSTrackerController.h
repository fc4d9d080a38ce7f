/// Averages the frame rate over the whole run and over each minute of it.
#pragma once

#include <cstdint>
#include <memory>

namespace ombrelo {

class IFPSTrackerListener {
public:
    virtual ~IFPSTrackerListener() = default;
    virtual bool CanSendEvent() const = 0;
    virtual void Track(int second, int totalFps, int minuteFps) = 0;
};

/// Frames and the time that they took.
struct FrameTally {
    std::int64_t frames = 0;
    double seconds = 0;

    void Add(double frameSeconds) {
        ++frames;
        seconds += frameSeconds;
    }

    /// Rounded, halves to the even number.
    int AverageFps() const;
};

class FPSTrackerController {
public:
    static constexpr int SECONDS_IN_MINUTE = 60;

    /// For the SDK root.
    static void Init();
    static void Update();

    /// The first one given is told at the end of each minute.
    static void SetFpsTracker(std::shared_ptr<IFPSTrackerListener> listener);

private:
    static inline FrameTally s_total;
    static inline FrameTally s_lastMinute;
    static inline int s_minutesPassed = 0;
    static inline std::shared_ptr<IFPSTrackerListener> s_fpsTracker;
};

}  // namespace ombrelo
