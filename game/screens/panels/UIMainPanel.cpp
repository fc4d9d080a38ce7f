/*
 * Keeps the main panel out while its list, furniture or planks are in use, and brings it out,
 * scrolled to the right button, when furniture is unlocked.
 */
#include "game/screens/panels/UIMainPanel.h"

#include "game/screens/panels/items/UIPlatformItem.h"
#include "game/screens/panels/items/UITreeObject.h"
#include "game/shell/Config.h"

namespace game {

void UIMainPanel::OnStart() {
    Initialize();
    UIItem::OnItemUnlocked.Subscribe(this, &UIMainPanel::OnItemUnlocked);
    for (Event<>* use :
         {&UIItemList::PanelInteraction, &UITreeObject::PanelInteraction, &UIPlatformItem::PanelInteraction})
        use->Subscribe(this, &UIMainPanel::PanelInteraction);
}

void UIMainPanel::OnItemUnlocked(UIItem& item) {
    // The event is shared by all kinds of items, so the others, such as animals, are dropped here.
    if (!dynamic_cast<UITreeObject*>(&item)) return;
    Show();
    if (m_uiItemList) m_uiItemList->ScrollTo(item);
}

bool UIMainPanel::Retracts() const {
    return Config::PANELS_RETRACT;
}

}  // namespace game
