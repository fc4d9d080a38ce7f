/*
 * Slides a rect between positions with a tween and a sound. `SetUpSlide` has to run first, while
 * the rect stands in its hidden place, because it remembers that position.
 */
#include "game/screens/SlidingRect.h"

namespace game {

void SlidingRect::SetUpSlide() {
    m_rectTransform = RectTransform::Of(GetObject());
    m_hidePosition = Position();
    m_audioSource = AddSource(GetObject());
}

Vec2 SlidingRect::Position() const {
    return m_rectTransform->AnchoredPosition();
}

void SlidingRect::SetPosition(Vec2 position) {
    m_rectTransform->SetAnchoredPosition(position);
    OnMoved();
}

void SlidingRect::HideImmediately() {
    Tweens::Cancel(m_slide);
    SetPosition(m_hidePosition);
}

void SlidingRect::SlideTo(Vec2 target, float seconds, AudioClip sound) {
    // Otherwise the earlier slide would go on setting the position against the new one.
    Tweens::Cancel(m_slide);
    m_slide = Tweens::Value(GetObject(), Position(), target, seconds, [this](Vec2 position) { SetPosition(position); },
                            {.ease = animationCurve});
    m_audioSource->Play(sound, m_soundDelay);
}

float SlidingRect::SecondsTo(Vec2 target, float distance) const {
    // Scales the time to the way left: 100 of 400 pixels take a quarter of `ANIM_DURATION`. A
    // distance of zero gives 0 instead of a division by zero.
    return distance > 0 ? ANIM_DURATION * glm::distance(Position(), target) / distance : 0;
}

}  // namespace game
