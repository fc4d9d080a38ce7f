/// A button of the house's two panels. It takes drags itself and passes them on to its list, so that it can stop
/// doing so when the finger goes on into the house.
#pragma once

#include "game/screens/panels/items/UIItem.h"

namespace game {

class UIPanelItem : public UIItem, public DragHandler {
public:
    void OnPointerUp(const Pointer& pointer) override;

    void OnPotentialDrag(const Pointer& pointer) override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;

protected:
    /// `panelInteraction` is raised for as long as the button is in use, which keeps its panel open.
    explicit UIPanelItem(Event<>& panelInteraction) : m_panelInteraction(panelInteraction) {}

    void OnFrame() override;

    /// What a swipe in the button's direction does. The button is `Enabled` again unless this changes that.
    virtual void OnSwipe() {}

    /// Whether the finger that made the swipe is still down.
    bool OwnsTouch() const { return m_evData && m_evData->isDown; }

    /// Gives the touch away, stops the list and begins the cool-down.
    Pointer HandOverTouch();

private:
    Event<>& m_panelInteraction;
};

}  // namespace game
