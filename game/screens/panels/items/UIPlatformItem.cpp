/*
 * Counts on from the highest number in the saved house and, on a swipe, makes a platform and gives
 * it the touch. Touches are dropped until the house is loaded, so the count is known before the
 * first swipe.
 */
#include "game/screens/panels/items/UIPlatformItem.h"

#include <fmt/core.h>

#include "game/world/house/BoughsteadSerializer.h"
#include "game/world/house/Platform.h"

namespace game {

namespace {

constexpr float SWIPE_DISTANCE = 2;

}  // namespace

UIPlatformItem::UIPlatformItem() : UIPanelItem(PanelInteraction) {
    DRAG_SPAWN_THRESH = SWIPE_DISTANCE;
}

void UIPlatformItem::OnCreate() {
    BoughsteadSerializer::OnFinalizeTreeDataInit.Subscribe(this, &UIPlatformItem::OnTreeInitialized);
}

void UIPlatformItem::OnTreeInitialized() {
    m_count = IsHorizontal() ? BoughsteadSerializer::Instance->MaxHID() : BoughsteadSerializer::Instance->MaxVID();
    m_isTreeInitialized = true;
}

void UIPlatformItem::OnPointerDown(const Pointer& pointer) {
    if (m_isTreeInitialized) UIPanelItem::OnPointerDown(pointer);
}

void UIPlatformItem::OnSwipe() {
    if (!platformTemplate || !OwnsTouch()) return;
    // With 4 as the highest number, the next plank is "H_5". The checks come first, so a swipe
    // that makes nothing uses up no number.
    const std::string name = fmt::format("{}_{}", IsHorizontal() ? 'H' : 'V', ++m_count);
    platformTemplate.Instantiate<Platform>({.position = Vec3(0), .name = name}).Initialize(HandOverTouch(), false);
}

}  // namespace game
