/*
 * Turns a tap or a drag on a wardrobe button into an OnItemChosen event. UIItem keeps the state of
 * the touch; this class looks at that state after a click and in each frame, raises the event, and
 * sets the state back to Enabled.
 */
#include "game/screens/dressup/DressupItem.h"

#include "game/shell/Config.h"
#include "sdk/core/reporting/GoogleAnalytics.h"

namespace game {

namespace {

constexpr float CHOOSING_DRAG = 50;  // screen pixels

}  // namespace

void DressupItem::Initialize(std::string categoryName, int categoryId, const std::string& itemName, int itemId) {
    m_categoryName = std::move(categoryName);
    m_categId = categoryId;
    m_itemName = "Dressup_" + itemName;
    m_itemId = itemId;
    GetObject().SetName(m_itemName);
}

void DressupItem::OnStart() {
    DRAG_SPAWN_THRESH = CHOOSING_DRAG;
    UIItem::OnStart();
}

void DressupItem::OnPointerClick(const Pointer& pointer) {
    UIItem::OnPointerClick(pointer);
    if (m_itemState == UIItemState::Touched) Choose();
}

void DressupItem::OnFrame() {
    // A finger that has lifted somewhere else has chosen nothing.
    if (m_itemState == UIItemState::Touched && !m_evData->isDown) m_itemState = UIItemState::Enabled;
    UIItem::OnFrame();
    if (m_itemState == UIItemState::Spawning) Choose();
}

void DressupItem::Choose() {
    OnItemChosen.Raise(m_categId, m_itemId, m_categoryName, m_itemName);
    // Leaves Spawning, so that a drag does not choose the article again in the next frame.
    m_itemState = UIItemState::Enabled;
}

void DressupItem::Unlock() {
    if (Config::RELEASE_CONFIG) ombrelo::GoogleAnalytics::TrackEvent("DressupAdLock", Name());
    UIItem::Unlock();
}

}  // namespace game
