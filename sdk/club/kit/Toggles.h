/// Small things that switch between two looks: a button's two pictures, a page dot's two colours.
#pragma once

#include "platform/ui/Image.h"

namespace ombrelo::club {

/// Shows `onSprite` or `offSprite` on its image.
class ToggleSprite : public engine::Component {
public:
    engine::Ref<engine::Image> image;
    engine::SpriteId offSprite;
    engine::SpriteId onSprite;
    bool defaultState = false;

    bool On() const { return image && image->overrideSprite == onSprite; }
    void SetState(bool on);
    void Toggle() { SetState(!On()); }

private:
    void OnCreate() override { SetState(defaultState); }
    void OnEnable() override { SetState(On()); }
};

/// A page dot, which cross-fades between its colours.
class OnOffPointView : public engine::Component {
public:
    engine::Ref<engine::Image> image;
    engine::Color onColor = engine::WHITE;
    engine::Color offColor = engine::BLACK;
    float transitionTime = 1;  // seconds

    bool IsOn() const { return m_isOn; }

    /// At once.
    void SetState(bool on);

    /// Unless it is in that state already, also while it is fading there.
    void TransitionToState(bool on);

private:
    void OnEnable() override { SetState(m_isOn); }
    void FadeTo(bool on, float seconds);

    bool m_isOn = false;
    int m_fadeID = 0;
};

}  // namespace ombrelo::club
