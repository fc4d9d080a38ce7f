/// How the club's screens and popups come and go.
#pragma once

#include "platform/animation/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace ombrelo::club {

constexpr float MOTION_SECONDS = 0.35f;

using Action = std::function<void()>;

/// An anchored position that is well below the screen.
engine::Vec2 BelowScreen();

engine::TweenId SlideTo(engine::RectTransform& rect, engine::Vec2 position, Action then = {}, float delay = 0);

/// From below the screen to its anchors.
engine::TweenId SlideIn(engine::RectTransform& rect, Action then = {});

engine::TweenId FadeTo(engine::CanvasGroup& group, float alpha, Action then = {}, float seconds = MOTION_SECONDS);

/// From now on touches pass through it.
engine::TweenId FadeOut(engine::CanvasGroup& group, Action then, float seconds = MOTION_SECONDS);

void SetTouchable(engine::CanvasGroup& group, bool touchable);

}  // namespace ombrelo::club
