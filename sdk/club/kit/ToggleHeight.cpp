/*
 * Switches a rectangle between two heights, at once or by a tween, and raises an event at each end
 * of the change. Both ways write the height through SetTargetHeight.
 */
#include "sdk/club/kit/ToggleHeight.h"

#include "platform/ui/layout/LayoutElement.h"

namespace ombrelo::club {

using namespace engine;

void ToggleHeight::SetExpanded(bool expanded) {
    // A tween still running would overwrite the height set here.
    Tweens::Cancel(m_animationID);
    SetTargetHeight(GetHeight(expanded));
    m_expanded = expanded;
    ExpandStateChangeStarted.Raise(expanded);
    ExpandStateChangeEnded.Raise(expanded);
}

void ToggleHeight::Expand(bool expanded) {
    if (expanded != m_expanded) AnimateTo(expanded);
}

void ToggleHeight::SetTargetHeight(float height) {
    if (!target) return;
    target->SetSizeDelta({target->SizeDelta().x, height});
    if (auto* element = target->GetObject().Get<LayoutElement>()) {
        LayoutElementDef values = element->Values();
        // Minimum and preferred height move together, so a surrounding layout cannot squeeze the
        // rectangle below the height it has reached.
        values.min.y = values.preferred.y = height;
        element->SetValues(values);
    }
}

float ToggleHeight::TargetHeight() const {
    const auto* element = target->GetObject().Get<LayoutElement>();
    // A negative preferred height means that none is set; then the rectangle's own height counts.
    return element && element->Values().preferred.y >= 0 ? element->Values().preferred.y : target->SizeDelta().y;
}

void ToggleHeight::AnimateTo(bool expanded) {
    if (!target) return;
    Tweens::Cancel(m_animationID);
    // Set before the event, so that listeners asking Expanded() get the new state.
    m_expanded = expanded;
    ExpandStateChangeStarted.Raise(expanded);
    m_animationID = Tweens::To<float>(
        target->GetObject(), [this] { return TargetHeight(); }, [this](float height) { SetTargetHeight(height); },
        GetHeight(expanded), time,
        {.ease = Ease::QuadInOut, .onComplete = [this, expanded] { ExpandStateChangeEnded.Raise(expanded); }});
}

}  // namespace ombrelo::club
