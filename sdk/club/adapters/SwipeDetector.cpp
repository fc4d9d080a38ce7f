#include "sdk/club/adapters/SwipeDetector.h"

#include "platform/base/Screen.h"

namespace ombrelo {

using namespace engine;

void SwipeDetector::OnEnable() {
    const Vec2 share = Screen::Size() / referenceResolution;
    m_adjustedMinSwipeLength = minSwipeLength * share.x * share.y;
}

void SwipeDetector::Evaluate(const PointerState& pointer) {
    using enum SubscriptionSwipeDirection;
    const Vec2 back = pointer.pressPosition - pointer.position;
    if (m_swipeOccured || glm::length(back) < m_adjustedMinSwipeLength) return;

    m_swipeOccured = true;
    const bool sideways = std::abs(back.x) > std::abs(back.y);
    OnSwipeDetected.Raise(sideways ? (back.x > 0 ? Right : Left) : (back.y > 0 ? Up : Down));
}

}  // namespace ombrelo
