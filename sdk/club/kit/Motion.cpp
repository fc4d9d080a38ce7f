/*
 * Moves and fades the club's screens and popups, as tweens that run on the object they change.
 * SlideIn builds on SlideTo, and FadeOut on FadeTo.
 */
#include "sdk/club/kit/Motion.h"

#include "platform/base/Screen.h"
#include "platform/scene/Object.h"

namespace ombrelo::club {

using namespace engine;

namespace {

constexpr float SCREENS_BELOW = 2.1f;

}  // namespace

Vec2 BelowScreen() {
    // Scales with the screen: at a height of 1280 this gives y = -2688.
    return {0, -SCREENS_BELOW * Screen::Size().y};
}

TweenId SlideTo(RectTransform& rect, Vec2 position, Action then, float delay) {
    // The tween holds a bare pointer to the rectangle, which must therefore outlive it.
    return Tweens::To(rect.GetObject(), std::bind_front(&RectTransform::AnchoredPosition, &rect),
                      std::bind_front(&RectTransform::SetAnchoredPosition, &rect), position, MOTION_SECONDS,
                      {.ease = Ease::SineInOut, .delay = delay, .onComplete = std::move(then)});
}

TweenId SlideIn(RectTransform& rect, Action then) {
    rect.SetAnchoredPosition(BelowScreen());
    return SlideTo(rect, {}, std::move(then));
}

TweenId FadeTo(CanvasGroup& group, float alpha, Action then, float seconds) {
    // Starts from the present alpha, so a fade can take over from a half-finished one without a
    // jump.
    return Tweens::Value(group.GetObject(), group.alpha, alpha, seconds,
                         std::bind_front(&CanvasGroup::SetAlpha, &group),
                         {.ease = Ease::SineInOut, .onComplete = std::move(then)});
}

TweenId FadeOut(CanvasGroup& group, Action then, float seconds) {
    // Comes before the fade, so that a screen on its way out takes no more taps.
    SetTouchable(group, false);
    return FadeTo(group, 0, std::move(then), seconds);
}

void SetTouchable(CanvasGroup& group, bool touchable) {
    group.interactable = group.blocksPointer = touchable;
}

}  // namespace ombrelo::club
