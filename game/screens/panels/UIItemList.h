/// The scrolling list of a panel, and its scroll bar. The camera holds still while a finger is on either.
#pragma once

#include "game/screens/panels/items/UIItem.h"
#include "platform/animation/Tweens.h"

namespace game {

/// Stands on the object of a vertical `ScrollView`.
class UIItemList : public Component, public PressHandler {
public:
    /// Shared by all lists.
    static inline Event<> PanelInteraction;
    static inline Event<> OnNotificationsHidden;

    /// Brings the button into view within a second, unless a touch stops it. A list that fits stays as it is.
    void ScrollTo(UIItem& item);

    /// Raises `OnNotificationsHidden` if none of its buttons shows a badge.
    void CheckIfThereAreAvailableItems();

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

    /// `value` of the first range in the second; the start of the second if the first has no length.
    static float MapRange(float from1, float to1, float from2, float to2, float value);

private:
    void OnStart() override;

    void StopScrolling() { Tweens::Cancel(m_scrolling); }

    Ref<ScrollView> m_scrollRect;
    Refs<UIItem> m_uiItems;
    TweenId m_scrolling = 0;
};

class UIScrollBar : public Component, public PressHandler {
public:
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
};

}  // namespace game
