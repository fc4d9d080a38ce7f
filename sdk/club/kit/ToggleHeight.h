/// A rectangle that grows to one height and shrinks to another, such as a list that shows more or fewer rows.
#pragma once

#include "platform/animation/Tweens.h"
#include "platform/base/Event.h"
#include "platform/ui/RectTransform.h"

namespace ombrelo::club {

class ToggleHeight : public engine::Component {
public:
    engine::Ref<engine::RectTransform> target;
    float time = 0.35f;  // seconds of each change
    float ContractedHeight = 0;
    float ExpandedHeight = 0;

    /// With the state that is being reached: at the start of a change and at its end.
    engine::Event<bool> ExpandStateChangeStarted;
    engine::Event<bool> ExpandStateChangeEnded;

    bool Expanded() const { return m_expanded; }
    float Time() const { return time; }
    float GetHeight(bool expanded) const { return expanded ? ExpandedHeight : ContractedHeight; }

    /// At once, with both events.
    void SetExpanded(bool expanded);

    /// Animated; a change under way is cut short and turns round.
    void Toggle() { AnimateTo(!m_expanded); }
    void Expand(bool expanded);
    void Refresh() { AnimateTo(m_expanded); }

    /// Also what a layout around it is asked for.
    void SetTargetHeight(float height);

private:
    void AnimateTo(bool expanded);
    float TargetHeight() const;

    bool m_expanded = false;
    engine::TweenId m_animationID = 0;
};

}  // namespace ombrelo::club
