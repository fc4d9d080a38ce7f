/*
 * Makes a new item on a swipe and gives it the touch, so that the rest of the drag no longer moves
 * the list.
 */
#include "game/screens/panels/items/UITreeObject.h"

#include "game/world/items/Item.h"
#include "platform/base/Log.h"

namespace game {

namespace {

constexpr float SWIPE_DISTANCE = 30;

}  // namespace

UITreeObject::UITreeObject() : UIPanelItem(PanelInteraction) {
    DRAG_SPAWN_THRESH = SWIPE_DISTANCE;
}

void UITreeObject::SpawnTreeObject() {
    // Tested before `HandOverTouch`, which empties `m_evData`.
    if (!objectTemplate || !OwnsTouch()) {
        return Log::Warning(
            "TreeObject you are trying to instantiate is null, please assign it in the editor hierarchy under UI -> "
            "MainPanel. -> ItemScrollView ... ");
    }
    objectTemplate.Instantiate<Item>({.position = Vec3(0)}).Initialize(HandOverTouch(), false);
}

}  // namespace game
