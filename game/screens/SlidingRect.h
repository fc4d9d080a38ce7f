/// The slide of every panel and popup: between two places, eased, with a sound each way.
#pragma once

#include "game/shell/Sound.h"
#include "platform/animation/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace game {

class SlidingRect : public Component {
public:
    /// From 0 to 1 over the slide.
    Curve animationCurve = Curve::EaseInOut();

    /// In seconds.
    float m_soundDelay = 0;

    /// The anchored position.
    Vec2 Position() const;
    void SetPosition(Vec2 position);

    /// Without a sound.
    virtual void HideImmediately();

protected:
    static constexpr float ANIM_DURATION = 0.3f;  // seconds

    /// Takes the place where the rectangle stands as its hidden one, and sets up the sound.
    void SetUpSlide();

    void SlideTo(Vec2 target, float seconds, AudioClip sound);

    /// How long the way to `target` takes at a speed that covers `distance` in `ANIM_DURATION`.
    float SecondsTo(Vec2 target, float distance) const;

    /// After every change of the position.
    virtual void OnMoved() {}

    Ref<RectTransform> m_rectTransform;
    Vec2 m_hidePosition{};
    Vec2 m_showPosition{};

private:
    Ref<AudioSource> m_audioSource;
    TweenId m_slide = 0;
};

}  // namespace game
