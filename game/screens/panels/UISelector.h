/// The ring under the finger that fills while something in the house is being held.
#pragma once

#include "game/shell/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace game {

/// On a canvas that stands before the camera. The images of its object and below show and hide together.
class UISelector : public Component {
public:
    static inline Ref<UISelector> Instance;

    /// How far the finger may wobble, in world units on the canvas's plane.
    float touchDeltaErrorThresh = 0.09f;

    Ref<Image> ring;  // with a radial fill
    AudioClip confirmSelectionClip;
    AudioClip discardSelectionClip;
    Ref<ParticleSystem> confirmParticles;
    Ref<ParticleSystem> discardParticles;

    /// Shows the ring at a press.
    void SetTouch(Vec2 screenPosition);
    void UpdateSelector(float progress) { ring->fillAmount = progress; }

    /// The hold has succeeded.
    void Select();

    /// The hold has been given up.
    void Discard();

    /// Hides the ring and forgets the press.
    void Reset();

    bool IsTouchWithinBounds(Vec2 screenPosition) const;

private:
    void OnCreate() override;
    void Show(bool shown);
    void Signal(AudioClip clip, ParticleSystem* particles);

    /// Measured from the canvas's middle, so that a camera that moves does not end the hold.
    Vec2 PointOnCanvas(Vec2 screenPosition) const;

    Ref<AudioSource> m_as;
    Ref<Canvas> m_canvas;
    std::optional<Vec2> m_initialTouchPos;
    float m_initialFillAmount = 1;
    Vec3 m_initialScale;
};

}  // namespace game
