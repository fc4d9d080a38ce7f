/*
 * Works out the usable area and the notch from the current window size and notch depth on every
 * call, so neither goes stale after a resize.
 */
#include "platform/base/Screen.h"

namespace engine {

namespace {

constexpr float NOTCH_SHARE_OF_EDGE = 0.3f;

}  // namespace

Rect Screen::SafeArea() {
    if (Orientation() == ScreenOrientation::Portrait) return {{}, s_size - Vec2(0, s_notchDepth)};
    return {{s_notchDepth, 0}, s_size};
}

std::vector<Rect> Screen::Cutouts() {
    if (s_notchDepth <= 0) return {};
    // At 1280 by 720 with a notch 40 deep, the cut-out is 216 high, from y 252 to 468.
    const Vec2 length = s_size * NOTCH_SHARE_OF_EDGE;
    if (Orientation() == ScreenOrientation::Portrait) {
        return {Rect::Around({s_size.x / 2, s_size.y - s_notchDepth / 2}, {length.x, s_notchDepth})};
    }
    return {Rect::Around({s_notchDepth / 2, s_size.y / 2}, {s_notchDepth, length.y})};
}

void Screen::Resize(int width, int height) {
    // At least one pixel each way, so `Aspect` never divides by zero.
    s_size = {std::max(width, 1), std::max(height, 1)};
}

}  // namespace engine
