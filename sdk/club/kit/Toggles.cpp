/*
 * Swaps a button's sprite and fades a page dot's colour.
 */
#include "sdk/club/kit/Toggles.h"

#include "platform/animation/Tweens.h"

namespace ombrelo::club {

using namespace engine;

void ToggleSprite::SetState(bool on) {
    if (image) image->overrideSprite = on ? onSprite : offSprite;
}

void OnOffPointView::SetState(bool on) {
    FadeTo(on, 0);
}

void OnOffPointView::TransitionToState(bool on) {
    if (on != m_isOn) FadeTo(on, transitionTime);
}

void OnOffPointView::FadeTo(bool on, float seconds) {
    // Recorded before the fade begins, so that a repeated TransitionToState is ignored, and
    // OnEnable can jump to the final colour if the fade was interrupted.
    m_isOn = on;
    Tweens::Cancel(m_fadeID);
    if (!image) return;
    const Color to = on ? onColor : offColor;
    if (seconds <= 0) {
        image->color = to;
        return;
    }
    // The tween paints this very image, even if the field is later pointed elsewhere.
    Image& dot = *image;
    m_fadeID = Tweens::Value(dot.GetObject(), dot.color, to, seconds, [&dot](Color color) { dot.color = color; });
}

}  // namespace ombrelo::club
