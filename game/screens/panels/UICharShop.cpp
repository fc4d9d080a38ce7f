/*
 * Ties the shop of animals and its button to the events of the item lists. Use of the shop
 * restarts its idle time, and an unlocked item makes its list look for remaining badges. If none
 * is left, the list's event takes the badge off the button.
 */
#include "game/screens/panels/UICharShop.h"

#include "game/screens/panels/items/UIChar.h"
#include "game/world/items/Item.h"

namespace game {

void UICharShop::OnStart() {
    Initialize();
    UIChar::PanelInteraction.Subscribe(this, &UICharShop::PanelInteraction);
    UIItem::OnItemUnlocked.Subscribe(this, &UICharShop::UIChar_OnItemUnlocked);
}

void UICharShop::OnFrame() {
    // What is picked up in the house brings out the bin, whose corner the shop covers.
    const Item* item = Item::InHand();
    // Hide ends the open state, so this runs once per pick-up instead of restarting the slide and
    // its sound every frame.
    if (IsOpen() && item && item->State() == ItemState::STATE_TOUCHED) Hide();
    UIPanel::OnFrame();
}

void UICharShop::UIChar_OnItemUnlocked(UIItem&) {
    if (m_uiItemList) m_uiItemList->CheckIfThereAreAvailableItems();
}

void UICharPanelOpenBtn::OnCreate() {
    m_audioSource = AddSource(GetObject());
    m_newItemNotification = UINewItemNotification::AddTo(GetObject(), notificationTemplate);
    UINewItemNotification::OnNotificationExists.Subscribe(this, &UICharPanelOpenBtn::UIItem_OnNotificationExists);
    UIItemList::OnNotificationsHidden.Subscribe(this, &UICharPanelOpenBtn::UIItemList_OnNotificationsHidden);
}

void UICharPanelOpenBtn::UIItem_OnNotificationExists() {
    // The badge appears without a sound of its own argument's making; the button's own source
    // plays the notification.
    if (m_newItemNotification) m_newItemNotification->Show(false);
    PlayNotificationSound();
}

void UICharPanelOpenBtn::UIItemList_OnNotificationsHidden() {
    if (m_newItemNotification) m_newItemNotification->Hide();
}

}  // namespace game
