/*
 * Sends the movements of a drag on to the list while `m_evData` is owned, and turns a detected
 * swipe into `OnSwipe`. The base detects the swipe in one frame, and `OnSwipe` follows in the
 * next. `HandOverTouch` takes the pointer away, which cuts the list off from the rest of the drag.
 */
#include "game/screens/panels/items/UIPanelItem.h"

#include <utility>

namespace game {

void UIPanelItem::OnFrame() {
    if (m_itemState == UIItemState::Touched || m_itemState == UIItemState::Unlocking) m_panelInteraction.Raise();
    if (m_itemState == UIItemState::Spawning) {
        // Set first, because `OnSwipe` may change it to `Cooling` through `HandOverTouch`, and
        // that must stand.
        m_itemState = UIItemState::Enabled;
        OnSwipe();
    }
    UIItem::OnFrame();
}

void UIPanelItem::OnPointerUp(const Pointer& pointer) {
    UIItem::OnPointerUp(pointer);
    if (m_itemState == UIItemState::Touched) m_itemState = UIItemState::Enabled;
}

void UIPanelItem::OnPotentialDrag(const Pointer& pointer) {
    if (m_scrollRect) m_scrollRect->OnPotentialDrag(pointer);
}

void UIPanelItem::OnBeginDrag(const Pointer& pointer) {
    m_scrolled = true;
    if (m_scrollRect && m_evData) m_scrollRect->OnBeginDrag(pointer);
}

void UIPanelItem::OnDrag(const Pointer& pointer) {
    if (!m_scrollRect || !m_evData) return;
    m_scrollRect->OnDrag(pointer);
    m_panelInteraction.Raise();
}

void UIPanelItem::OnEndDrag(const Pointer& pointer) {
    if (m_scrollRect) m_scrollRect->OnEndDrag(pointer);
    m_evData = nullptr;
    m_scrolled = false;
}

Pointer UIPanelItem::HandOverTouch() {
    if (m_scrollRect) {
        // The list is let go while `m_evData` still holds the pointer.
        m_scrollRect->OnEndDrag(m_evData);
        m_scrollRect->StopMovement();
    }
    StartCooling();
    m_panelInteraction.Raise();
    return std::exchange(m_evData, nullptr);
}

}  // namespace game
