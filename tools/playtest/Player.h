/// A pair of hands on the headless game, and a memory of what it logged and what its frames cost.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Json.h"
#include "platform/host/HeadlessHost.h"

namespace tools {

/// What frames have cost, in a space that does not grow however long the play: to the microsecond up to a tenth of a
/// second, and exactly beyond that.
class FrameCosts {
public:
    void Add(double seconds);
    std::size_t Count() const { return m_count; }
    double PercentileMs(double share) const;

private:
    static constexpr std::size_t FINE_MICROSECONDS = 100'000;

    std::vector<std::uint32_t> m_fine = std::vector<std::uint32_t>(FINE_MICROSECONDS);
    std::vector<double> m_slow;  // seconds, of the rare frames past the fine range
    std::size_t m_count = 0;
    double m_longest = 0;  // seconds
};

/// Points are the engine's: pixels from the bottom left. Each action runs the frames that it takes.
class Player : public engine::Tracked {
public:
    /// Whether every frame is drawn, and its drawing counted in its cost.
    bool drawsFrames = false;

    explicit Player(engine::HeadlessHost& host);

    engine::HeadlessHost& Host() const { return m_host; }

    void Frames(int count);
    void Wait(float seconds);

    void Press(engine::Vec2 point);
    void Move(engine::Vec2 point, float seconds);
    void Release();
    void Tap(engine::Vec2 point);

    /// Two fingers in the middle of the screen; positive spreads them.
    void Pinch(float pixels);

    engine::Vec2 PointerPosition() const { return m_pointer; }
    bool IsPressing() const { return m_pressing; }

    void Remember(const std::string& logLine) { m_log.push_back(logLine); }
    bool HasLogged(std::string_view text) const;
    int ExceptionCount() const { return m_exceptionCount; }

    /// The cost of the frames since the last call.
    engine::Json TakeStats();

private:
    engine::HeadlessHost& m_host;
    engine::Vec2 m_pointer;
    bool m_pressing = false;
    std::vector<std::string> m_log;
    int m_exceptionCount = 0;
    FrameCosts m_frameCosts;
};

/// The cost in milliseconds that this share of the frames stays within; 0 without frames.
double PercentileMs(std::vector<double> frameSeconds, double share);

}  // namespace tools
