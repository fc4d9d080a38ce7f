/*
 * Drives the game as a player's fingers would. Each gesture feeds input and then runs frames, so
 * that the game can react before the next step. The frames of a gesture pass through Frames, which
 * records what they cost, and TakeStats hands out those costs and starts afresh. The constructor
 * also listens to two logs, for HasLogged and for the count of exceptions.
 */
#include "tools/playtest/Player.h"

#include <utility>

#include "platform/base/Screen.h"
#include "platform/base/Strings.h"
#include "platform/input/InputFeed.h"
#include "sdk/core/reporting/SDKDebug.h"

namespace tools {

using namespace engine;

namespace {

constexpr int TAP_FRAMES = 3;
constexpr int PINCH_FRAMES = 18;
constexpr float PINCH_GAP = 80;  // pixels between the fingers when they are closest

int FramesIn(float seconds) {
    // Rounds to the nearest frame, so a wait shorter than half a frame plays none.
    return int(std::lround(seconds / HeadlessHost::FRAME_SECONDS));
}

}  // namespace

Player::Player(HeadlessHost& host) : m_host(host), m_pointer(Screen::Area().Center()) {
    InputFeed::Move(0, m_pointer);
    Log::OnMessage.Subscribe(this, [this](LogType type, const std::string& text) {
        Remember(text);
        // Adds 1 for an exception and 0 for another message.
        m_exceptionCount += type == LogType::Exception;
    });
    ombrelo::SDKDebug::OnLog.Subscribe(this, [this](const ombrelo::SDKLog& record) { Remember(record.message); });
}

void Player::Frames(int count) {
    for (int i = 0; i < count && !Host::ShouldClose(); ++i) {
        const double cost = m_host.Frame();
        m_frameCosts.Add(drawsFrames ? cost + m_host.Draw() : cost);
    }
}

void Player::Wait(float seconds) {
    Frames(FramesIn(seconds));
}

void Player::Press(Vec2 point) {
    // Finger 0 cannot go down twice, so a press that is still held ends first, at its old place.
    if (m_pressing) Release();
    m_pointer = point;
    m_pressing = true;
    InputFeed::Press(0, point);
    Frames(1);
}

void Player::Move(Vec2 point, float seconds) {
    const Vec2 from = m_pointer;
    // At least one frame, so that a move of 0 seconds still reaches its point.
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        // Measured from the fixed start and not from the last step; the final frame has a share of
        // 1 and lands on the point.
        m_pointer = Lerp(from, point, float(frame) / float(frames));
        InputFeed::Move(0, m_pointer);
        Frames(1);
    }
}

void Player::Release() {
    m_pressing = false;
    InputFeed::Release(0, m_pointer);
    Frames(1);
}

void Player::Tap(Vec2 point) {
    Press(point);
    // Press and Release each play a frame of their own, so a tap takes five in all.
    Frames(TAP_FRAMES);
    Release();
}

void Player::Pinch(float pixels) {
    if (m_pressing) Release();
    const auto feed = [&](void (*action)(int, Vec2), float progress) {
        // The gap does not fall below PINCH_GAP. With 200 pixels it grows from 80 to 280; with
        // -200 it starts at 280 and shrinks to 80. Each finger stands half the gap from the
        // centre.
        const Vec2 half((PINCH_GAP + std::max(-pixels, 0.0f) + pixels * progress) / 2, 0);
        action(0, Screen::Area().Center() - half);
        action(1, Screen::Area().Center() + half);
        Frames(1);
    };
    feed(InputFeed::Press, 0);
    for (int frame = 1; frame <= PINCH_FRAMES; ++frame) feed(InputFeed::Move, float(frame) / PINCH_FRAMES);
    feed(InputFeed::Release, 1);
}

bool Player::HasLogged(std::string_view text) const {
    return std::ranges::any_of(m_log, [text](const std::string& line) { return Contains(line, text); });
}

Json Player::TakeStats() {
    // Empties the costs while taking them, so the next call covers the frames played since this
    // one.
    const FrameCosts costs = std::exchange(m_frameCosts, {});
    return Json::Object({{"frames", costs.Count()},
                         {"p50_ms", costs.PercentileMs(0.5)},
                         {"p99_ms", costs.PercentileMs(0.99)},
                         {"max_ms", costs.PercentileMs(1)}});
}

void FrameCosts::Add(double seconds) {
    // A negative cost is raised to 0 first, since it could not be converted to an unsigned number.
    const auto microseconds = std::size_t(std::max(seconds, 0.0) * 1e6);
    // Quick frames are counted in one slot for each microsecond, which keeps memory fixed however
    // long the run; slower ones are stored one by one.
    if (microseconds < FINE_MICROSECONDS) ++m_fine[microseconds];
    else m_slow.push_back(seconds);
    m_longest = std::max(m_longest, seconds);
    ++m_count;
}

double FrameCosts::PercentileMs(double share) const {
    if (m_count == 0) return 0;
    if (share >= 1) return m_longest * 1000;
    // The rank counts from 1: a share of 0.99 of 200 frames asks for the 198th quickest.
    const auto rank = std::max<std::size_t>(std::size_t(std::ceil(share * double(m_count))), 1);
    std::size_t seen = 0;
    for (std::size_t microseconds = 0; microseconds < FINE_MICROSECONDS; ++microseconds) {
        seen += m_fine[microseconds];
        if (seen >= rank) return double(microseconds) / 1000;
    }
    std::vector<double> slow = m_slow;
    std::ranges::sort(slow);
    // The quick frames did not reach the rank, so the rest of it counts into the slow ones. With
    // 97 quick frames of 100, rank 99 is the second quickest of the three slow.
    return slow[std::min(rank - seen, slow.size()) - 1] * 1000;
}

double PercentileMs(std::vector<double> frameSeconds, double share) {
    if (frameSeconds.empty()) return 0;
    std::ranges::sort(frameSeconds);
    // For nine samples and a share of 0.5 this is 4.5 rounded up to 5, and so index 4 of the
    // sorted list.
    const auto rank = std::size_t(std::ceil(share * double(frameSeconds.size())));
    return frameSeconds[std::max<std::size_t>(rank, 1) - 1] * 1000;
}

}  // namespace tools
