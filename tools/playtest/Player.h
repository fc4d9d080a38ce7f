/// A pair of hands on the headless game, and a memory of what it logged and what its frames cost.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Json.h"
#include "platform/host/HeadlessHost.h"

namespace tools {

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
    std::vector<double> m_frameCosts;  // seconds
};

/// The cost in milliseconds that this share of the frames stays within; 0 without frames.
double PercentileMs(std::vector<double> frameSeconds, double share);

}  // namespace tools
